#pragma once
// A person record is one text line: the birth date as the eight digits MMddyyyy
// followed directly by the full name.

#include "core/calendar/datetext.h"

#include <QDate>
#include <QString>

namespace almarin {

// The date as MMddyyyy followed by the name without its surrounding blanks and
// control characters. An invalid date is written as BaseDate.
QString MakePersonRecord(const QString& name, QDate date);

// Everything after the eight date characters, as it stands.
QString PersonName(const QString& line);
// The same without copying it, for a name only looked at.
QStringView PersonNameView(const QString& line);

// Month and day of a record; 0 when the two characters are not both digits, so
// a damaged record belongs to no month and no day.
int PersonMonth(const QString& line);
int PersonDay(const QString& line);

// The first four characters of the records of a day: "MMdd".
const QString& MonthDayPrefix(int month, int day);

// Characters 5 to 8.
QString PersonYear(const QString& line);

// The record's date in the language's order: day, month and year texts taken
// from the line unchanged.
QString PersonDateText(const QString& line, const DateFormat& format);

// The name of a person's photograph file in the photo folder: the trimmed name
// plus ".jpg", or an empty string when the name holds a "/" (or a NUL), which
// would lead out of the photo folder.
QString PhotoFileName(const QString& photoFolderPath, const QString& name);

} // namespace almarin
