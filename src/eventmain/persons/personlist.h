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

class PersonList {
public:
    // The order of the list: whole lines compared without regard to case.
    // Lines that compare equal are duplicates.
    static int Compare(const QString& a, const QString& b);

    int count() const { return int(m_lines.size()); }
    const QString& at(int index) const { return m_lines[index]; }
    const QStringList& lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // The bytes the file gets for the line at `index`.
    QByteArray bytesAt(int index) const { return LineBytes(m_lines[index], m_kept[index]); }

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
    // then stands after it); returns its index.
    int appendAndResort(const QString& line);

    // Replaces the line at `index` (a new line is written as UTF-8) and moves
    // it to its sorted place; returns its new index.
    int replaceAndResort(int index, const QString& line);

    void removeAt(int index);

    // Index of the first line and number of lines that begin with `prefix`
    // (compared as the list is ordered); first is -1 when there are none.
    std::pair<int, int> runWithPrefix(const QString& prefix) const;

private:
    void insertAt(qsizetype index, const QString& line);

    QStringList m_lines;
    // Per line: the bytes it was read from when its text, written as UTF-8,
    // would not give them back; empty otherwise. Always as long as m_lines.
    QList<QByteArray> m_kept;
};

// Loads the person file into the list. A missing file gives an empty list and
// succeeds; a file that exists but cannot be read fails and leaves the list as
// it was.
FileResult LoadPersonFile(const QString& path, PersonList& list);

// Writes every line followed by a line feed, UTF-8 (a line kept from the file
// as its bytes), atomically: the old file
// stays whole unless the new one was written completely.
FileResult SavePersonFile(const QString& path, const PersonList& list);

} // namespace almarin
