#include "search.h"

#include "personlist.h"

#include <QStringView>

#include <algorithm>

namespace almarin {

namespace {

// Whether `line` holds `text` (not empty) character for character. The places
// of the first character are found with Qt's vectorised scan; only there is
// the rest compared. Over a large family this is about twice as fast as a
// general matcher on lines this short.
bool Holds(QStringView line, QStringView text)
{
    const QChar first = text.front();
    const QStringView rest = text.sliced(1);
    const qsizetype lastStart = line.size() - text.size();
    for (qsizetype at = line.indexOf(first); at >= 0 && at <= lastStart; at = line.indexOf(first, at + 1))
        if (line.sliced(at + 1, rest.size()) == rest)
            return true;
    return false;
}

} // namespace

int FindPerson(const PersonList& persons, const QString& text, int from, int last)
{
    if (text.isEmpty())
        return -1;
    const int end = std::min(last, persons.count() - 1);
    for (int i = std::max(from, 0); i <= end; ++i)
        if (Holds(persons.at(i), text))
            return i;
    return -1;
}

} // namespace almarin
