/*
 * Returns the index of the first person between from and last whose entry contains the text,
 * matched case-sensitively. The range is clipped to the list, and empty text or no match gives -1.
 */
#include "eventmain/persons/search.h"

#include "eventmain/persons/personlist.h"

#include <QStringMatcher>

#include <algorithm>

namespace almarin {

int FindPerson(const PersonList& persons, const QString& text, int from, int last)
{
    if (text.isEmpty())
        return -1;
    const QStringMatcher matcher(text, Qt::CaseSensitive);
    const int end = std::min(last, persons.count() - 1);
    for (int i = std::max(from, 0); i <= end; ++i)
        if (matcher.indexIn(persons.at(i)) >= 0)
            return i;
    return -1;
}

} // namespace almarin
