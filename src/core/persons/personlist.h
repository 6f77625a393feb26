#pragma once
// The person list: record lines kept sorted without regard to letter case, so
// that the persons of one month, and of one day, stand next to each other.
// A line read from the file that is not UTF-8 keeps its bytes, and is written
// back with them until the person is edited.

#include "core/files/fileresult.h"
#include "core/files/textlines.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace almarin {

// How the person file was written: UTF-8 (as the program writes it), UTF-8
// behind a byte-order mark, or UTF-16 behind its mark. A file is written
// back the way it was read.
enum class PersonFileForm { Utf8, Utf8Marked, Utf16LE, Utf16BE };

class PersonList {
public:
    // The order of the list: whole lines compared without regard to case.
    static int Compare(const QString& a, const QString& b);

    // Lines that compare equal are duplicates when they are really the same
    // record: both read as text (or made by the program), or both kept as
    // bytes that differ at most in the case of ASCII letters. A line kept as
    // its bytes sorts after the equal lines read as text, so two records
    // that differ in any other byte both stay.
    static int CompareRecords(const QString& a, const QByteArray& keptA, const QString& b, const QByteArray& keptB);

    // Runs of at least this many lines that are ordered by their bytes (of
    // one date, or without one) are sorted by chunks of those bytes, shorter
    // runs by comparing whole lines; both give the same order. Fuzzing sets
    // it low, so that short files are sorted both ways.
    static inline qsizetype chunkSortFrom = 256;
    // Sorts such runs in the memory of their own entries even where a side
    // array would fit (tests, fuzzing).
    static inline bool sortRunsInPlace = false;
    // Groups of fewer lines than this, met while a run is sorted in place,
    // are sorted by chunks: their side array is small. Groups of at least
    // `inPlaceTwoBytesFrom` lines are put in groups by two bytes at a time,
    // from 64 times as many by three. Tests set both low, so that short runs
    // take every path.
    static inline qsizetype inPlaceChunksBelow = qsizetype(1) << 15;
    static inline qsizetype inPlaceTwoBytesFrom = qsizetype(1) << 16;
    // Lists (and runs sorted in place) of at least this many lines are
    // sorted on several threads.
    static constexpr size_t ParallelSortFrom = size_t(1) << 16;

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    // The text of the line at `index`.
    QString at(int index) const;
    // Every line's text, in order: a copy, for small lists.
    QStringList lines() const;
    // The bytes the line at `index` was read from when they are not its text
    // in the file's form; empty otherwise.
    QByteArray keptAt(int index) const;
    // The bytes the file gets for the line at `index` (in UTF-8 files).
    QByteArray bytesAt(int index) const;

    PersonFileForm form() const { return m_form; }
    // Changing between a UTF-8 and a UTF-16 form keeps every line's text.
    void setForm(PersonFileForm form);
    // The odd last byte of a UTF-16 file cut short, written back at its end.
    const QByteArray& tail() const { return m_tail; }
    void setTail(QByteArray tail) { m_tail = std::move(tail); }

    // Replaces the list with the given lines, sorted; of lines that compare
    // equal only the first in the given order stays. `kept` is empty, or holds
    // per line the bytes it was read from when they are not its UTF-8 text.
    void assignFromLines(const QStringList& lines, const QList<QByteArray>& kept = {});

    // Replaces the list with the lines of a person file's bytes (in the form
    // they were written in, see DecodePersonFile), sorted as assignFromLines
    // sorts. The lines stay in the file's bytes: a tree takes little more
    // memory than its file. A file of more lines than the program reads
    // (FileLimit::PersonLines; lines repeated one after the other, or soon
    // after while short, are not counted) leaves the list empty and gives
    // false.
    bool assignFromFile(QByteArray bytes);

    // Puts the line at its sorted place unless an equal line is present;
    // returns whether it was inserted.
    bool insertSorted(const QString& line);

    // Does what insertSorted does for each line in turn (a line equal to one in
    // the list, or to an earlier one of `lines`, is not inserted), in one
    // merge instead of one shift of the list per line. Returns per line
    // whether it was inserted.
    QList<bool> insertSortedMany(const QStringList& lines);

    // Adds the line at its sorted place even when an equal one is present (it
    // then stands after it); returns its index. `kept` is empty (the line is
    // written as UTF-8) or the bytes the line is written as (see keptAt).
    int appendAndResort(const QString& line, const QByteArray& kept = {});

    // Replaces the line at `index` (a new line is written as UTF-8 unless
    // `kept` gives its bytes) and moves it to its sorted place; returns its
    // new index.
    int replaceAndResort(int index, const QString& line, const QByteArray& kept = {});

    void removeAt(int index);

    // Index of the first line and number of lines that begin with `prefix`
    // (compared as the list is ordered); first is -1 when there are none.
    std::pair<int, int> runWithPrefix(const QString& prefix) const;

private:
    friend QByteArray EncodePersonFile(const PersonList& list);
    friend FileResult SavePersonFile(const QString& path, const PersonList& list);
    // What the file begins with: a byte-order mark, or nothing.
    QByteArray fileHead() const;
    // Appends the file's bytes of the lines from `next` on, until `out` holds
    // at least `atLeast` bytes or no line is left; `next` moves on.
    void encodeLines(size_t& next, QByteArray& out, qsizetype atLeast) const;

    // A line is a run of bytes in one of two stores: the bytes of the file it
    // was read from, or the bytes of lines added since. In a UTF-8 form they
    // are the line's bytes in the file; in a UTF-16 form its code units.
    struct Entry {
        qint64 offset = 0;
        quint32 size = 0;
        quint8 flags = 0;
        // The eight date digits MMddyyyy read as the number MMdd * 10000 +
        // yyyy, or NoDate: lines with dates that differ compare as these
        // numbers, without a look at their bytes.
        quint8 date[3] = {0xFF, 0xFF, 0xFF};
        quint32 dateKey() const { return quint32(date[0]) << 16 | quint32(date[1]) << 8 | date[2]; }
    };
    // Repeated marks, while the list is sorted, a line equal to one before it.
    enum : quint8 { Added = 1, Ascii = 2, Kept = 4, Repeated = 8 };
    static constexpr quint32 NoDate = 0xFFFFFF;
    static void setDateKey(Entry& e, QByteArrayView bytes);

    bool wide() const { return m_form == PersonFileForm::Utf16LE || m_form == PersonFileForm::Utf16BE; }
    QByteArrayView bytesOf(const Entry& e) const;
    QString textOf(const Entry& e) const;
    int compareEntries(const Entry& a, const Entry& b) const;
    int compareHead(const Entry& e, const QString& prefix, bool asciiPrefix) const;
    Entry store(const QString& line, const QByteArray& kept);
    Entry storeBytes(QByteArrayView bytes, bool kept);
    void forget(const Entry& e);
    // Sorts lines stored in the order they were given (the file's, or the
    // caller's), then keeps the first of equal lines.
    void sortAndDropDuplicates();
    void dropDuplicates();
    // Whether a was stored before b (the file's lines first, in their order).
    static bool storedBefore(const Entry& a, const Entry& b)
    {
        if ((a.flags & Added) != (b.flags & Added))
            return !(a.flags & Added);
        return a.offset < b.offset;
    }
    // The list's order, equal lines in the order they were stored.
    bool lessInStoreOrder(const Entry& a, const Entry& b) const
    {
        const int c = compareEntries(a, b);
        return c != 0 ? c < 0 : storedBefore(a, b);
    }
    // Sorts a run of lines that compare by their bytes (lines of one date, or
    // lines without one) and marks the repeated ones. Long runs are sorted
    // by chunks of their bytes (sortRunByChunks); the first `start` bytes of
    // the run's lines are known to be equal.
    void sortRun(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last, quint32 start);
    void sortRunByChunks(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last, quint32 start);
    // Runs too many and short for sortRunByChunks: sorted in the memory of
    // their own entries.
    void sortRunInPlace(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last, quint32 start);
    // The lines kept as bytes, [kept, last), which compare by their Latin-1
    // text, sorted on their own and merged into the sorted [first, kept).
    void mergeKept(std::vector<Entry>::iterator first, std::vector<Entry>::iterator kept,
                   std::vector<Entry>::iterator last);
    // Marks the lines of a sorted range equal to the one before them.
    void markRepeated(Entry* first, Entry* last);
    qsizetype boundOf(const Entry& line, bool upper) const;

    std::vector<Entry> m_entries;
    QByteArray m_read;   // the file's bytes (or its code units)
    QByteArray m_added;  // lines stored since
    qint64 m_addedUnused = 0;
    PersonFileForm m_form = PersonFileForm::Utf8;
    QByteArray m_tail;
};

// The lines of a person file's bytes, with the form they were written in.
// Repeated empty lines, and a line that repeats the line before it byte for
// byte, are dropped as they are read: loading drops them anyway.
struct PersonFileLines {
    QStringList texts;
    QList<QByteArray> kept;  // empty, or one entry per text
    PersonFileForm form = PersonFileForm::Utf8;
    QByteArray tail;         // the odd last byte of a UTF-16 file
};
PersonFileLines DecodePersonFile(const QByteArray& bytes);

// The bytes of the person file for the list, in the list's form. A UTF-8
// file whose first line would begin with the bytes of a byte-order mark gets
// a mark of its own before it, so that the line is read back as it was.
QByteArray EncodePersonFile(const PersonList& list);

// Loads the person file into the list. A missing file gives an empty list and
// succeeds; a file that exists but cannot be read, or is larger than the
// program reads (FileLimit::Persons, or more lines than
// FileLimit::PersonLines), fails and leaves the list as it was.
FileResult LoadPersonFile(const QString& path, PersonList& list);

// Writes every line followed by a line feed, UTF-8 (a line kept from the file
// as its bytes), atomically: the old file
// stays whole unless the new one was written completely.
FileResult SavePersonFile(const QString& path, const PersonList& list);

} // namespace almarin
