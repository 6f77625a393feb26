#pragma once
// Finding a person by a piece of the record line: the birth date digits
// MMddyyyy and the name, exactly as typed (letter case counts).

#include <QString>

namespace almarin {

class PersonList;

// The first person from index `from` up to `last` whose record line holds
// `text`; -1 when none does. An empty text matches nobody. Indexes outside
// the list are never read.
int FindPerson(const PersonList& persons, const QString& text, int from, int last);

} // namespace almarin
