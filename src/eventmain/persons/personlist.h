#pragma once
// The person list: record lines kept sorted without regard to letter case, so
// that the persons of one month, and of one day, stand next to each other.
// A line read from the file that is not UTF-8 keeps its bytes, and is written
// back with them until the person is edited.

#include "common/fileresult.h"
#include "common/textlines.h"

#include <QString>
#include <QStringList>

#include <utility>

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

    int count() const { return int(m_lines.size()); }
    const QString& at(int index) const { return m_lines[index]; }
    const QStringList& lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // The bytes the line at `index` was read from when they are not its text
    // in the file's form; empty otherwise.
    QByteArray keptAt(int index) const { return m_kept.isEmpty() ? QByteArray() : m_kept[index]; }
    // The bytes the file gets for the line at `index` (in UTF-8 files).
    QByteArray bytesAt(int index) const { return LineBytes(m_lines[index], keptAt(index)); }

    PersonFileForm form() const { return m_form; }
    void setForm(PersonFileForm form) { m_form = form; }
    // The odd last byte of a UTF-16 file cut short, written back at its end.
    const QByteArray& tail() const { return m_tail; }
    void setTail(QByteArray tail) { m_tail = std::move(tail); }

    // Replaces the list with the given lines, sorted; of lines that compare
    // equal only the first in the given order stays. `kept` is empty, or holds
    // per line the bytes it was read from when they are not its UTF-8 text.
    void assignFromLines(QStringList lines, QList<QByteArray> kept = {});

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
    void insertAt(qsizetype index, const QString& line, const QByteArray& kept = {});
    // Where a line goes among the others: lower or upper bound.
    qsizetype boundOf(const QString& line, const QByteArray& kept, bool upper) const;

    QStringList m_lines;
    // Per line: the bytes it was read from when its text, written as UTF-8,
    // would not give them back; empty otherwise. Either as long as m_lines, or
    // empty when no line keeps bytes.
    QList<QByteArray> m_kept;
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
// program reads (FileLimit::Persons), fails and leaves the list as it was.
FileResult LoadPersonFile(const QString& path, PersonList& list);

// Writes every line followed by a line feed, UTF-8 (a line kept from the file
// as its bytes), atomically: the old file
// stays whole unless the new one was written completely.
FileResult SavePersonFile(const QString& path, const PersonList& list);

} // namespace almarin
