#pragma once
// The person list: record lines kept sorted without regard to letter case, so
// that the persons of one month, and of one day, stand next to each other.
// A line read from the file that is not UTF-8 keeps its bytes, and is written
// back with them until the person is edited.

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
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

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    // The text of the line at `index`.
    QString at(int index) const { return textOf(m_entries[index]); }
    // The start of that text (its end when `fromEnd`) at least `units` UTF-16
    // units long, or all of it when shorter: only that much of a long line is
    // decoded.
    QString partAt(int index, qsizetype units, bool fromEnd = false) const;
    // Every line's text, in order.
    QStringList lines() const;
    // The bytes the line at `index` was read from when they are not its text
    // in the file's form; empty otherwise.
    QByteArray keptAt(int index) const;
    // The bytes the file gets for the line at `index` (in UTF-8 files).
    QByteArray bytesAt(int index) const;

    PersonFileForm form() const { return m_form; }
    // The odd last byte of a UTF-16 file cut short, written back at its end.
    const QByteArray& tail() const { return m_tail; }

    // Replaces the list with the given lines, sorted; of lines that compare
    // equal only the first in the given order stays. `kept` is empty, or holds
    // per line the bytes it was read from when they are not its UTF-8 text.
    void assignFromLines(const QStringList& lines, const QList<QByteArray>& kept = {});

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
    // Removes the lines at the given indexes (in any order) in one pass.
    void removeMany(QList<int> indexes);

    // The index of a line that is the same record as `line` (CompareRecords
    // finds them equal), leaving out the line at `except`; -1 when none.
    int findRecord(const QString& line, const QByteArray& kept = {}, int except = -1) const;
    // The index of a line of exactly this text and these kept bytes; -1 when
    // none.
    int indexOf(const QString& line, const QByteArray& kept = {}) const;

    // Index of the first line and number of lines that begin with `prefix`
    // (compared as the list is ordered); first is -1 when there are none.
    std::pair<int, int> runWithPrefix(const QString& prefix) const;

private:
    friend FileResult LoadPersonFile(const QString& path, PersonList& list);
    friend QByteArray EncodePersonFile(const PersonList& list);
    friend FileResult SavePersonFile(const QString& path, const PersonList& list);

    static constexpr quint32 NoDate = 0xFFFFFFFF;
    // A line: where its bytes stand in the store, as the file holds them
    // (UTF-8, kept bytes that are not UTF-8, or UTF-16 in the file's byte
    // order), and what is known of them. Sixteen bytes, so that inserting a
    // line in a large list moves little memory.
    struct Entry {
        quint32 offset = 0;
        quint32 size = 0;
        // The eight date digits MMddyyyy as a number, or NoDate: lines of
        // different dates compare as these numbers.
        quint32 date = NoDate;
        bool kept = false;   // not UTF-8: read as Latin-1
        bool ascii = false;  // every byte below 0x80: read as Latin-1 too
    };
    // Digits are ASCII: the date reads alike from a line's text or from its
    // bytes in UTF-8 or a kept 8-bit form.
    static quint32 DateKey(QStringView line);
    static quint32 DateKey(QByteArrayView line);

    bool wide() const { return m_form == PersonFileForm::Utf16LE || m_form == PersonFileForm::Utf16BE; }
    QByteArrayView bytesOf(const Entry& e) const { return QByteArrayView(m_store).sliced(e.offset, e.size); }
    QString textOf(const Entry& e) const;
    QByteArray keptOf(const Entry& e) const { return e.kept ? bytesOf(e).toByteArray() : QByteArray(); }
    // Adds a line's bytes to the store: its UTF-16 in a UTF-16 file (nothing
    // is kept as bytes there), else `kept` when given, else its UTF-8.
    Entry store(const QString& line, const QByteArray& kept);
    // CompareRecords, lines of different dates compared by their dates alone.
    int compareEntries(const Entry& a, const Entry& b) const;
    // What the sort reads of lines 0 .. dates.size() - 1, given in stored
    // order (the file's, or the caller's): their date keys, the room to keep
    // for their folded keys (the sum of their lengths: ASCII takes a byte a
    // character), and per line its folded key (see AppendFoldedKey), its text
    // and its kept bytes.
    struct Unsorted {
        std::vector<quint32> dates;
        qsizetype keyRoom = 0;
        std::function<bool(quint32, QByteArray&)> appendKey;
        std::function<QString(quint32)> text;
        std::function<QByteArray(quint32)> kept;
    };
    // The lines in the list's order, each once: of equal lines the first
    // stored.
    static std::vector<quint32> SortedOrder(const Unsorted& lines);
    qsizetype boundOf(const Entry& line, bool upper) const;
    // The lines that compare equal to a line not in the list: first and end.
    std::pair<qsizetype, qsizetype> equalRun(const QString& line, const QByteArray& kept) const;
    // What the file begins with: a byte-order mark, or nothing.
    QByteArray fileHead() const;
    // Appends the file's bytes of the lines from `next` on, until `out` holds
    // at least `atLeast` bytes or no line is left; `next` moves on.
    void encodeLines(qsizetype& next, QByteArray& out, qsizetype atLeast) const;

    QList<Entry> m_entries;
    // The lines' bytes: a person file's as it was read (or a list's given
    // lines, in list order), then the lines added since. Lines removed or
    // replaced leave their bytes behind until the list is loaded or assigned
    // anew: an evening of editing adds a few kilobytes.
    QByteArray m_store;
    PersonFileForm m_form = PersonFileForm::Utf8;
    QByteArray m_tail;
};

// The bytes of the person file for the list, in the list's form. A UTF-8
// file whose first line would begin with the bytes of a byte-order mark gets
// a mark of its own before it, so that the line is read back as it was.
QByteArray EncodePersonFile(const PersonList& list);

// Loads the person file into the list. A missing file gives an empty list and
// succeeds; a file that exists but cannot be read, or is larger than the
// program reads (FileLimit::Persons bytes, or more than
// FileLimit::PersonLines lines), fails and leaves the list as it was.
FileResult LoadPersonFile(const QString& path, PersonList& list);

// Writes every line followed by a line feed, UTF-8 (a line kept from the file
// as its bytes), atomically: the old file stays whole unless the new one was
// written completely.
FileResult SavePersonFile(const QString& path, const PersonList& list);

} // namespace almarin
