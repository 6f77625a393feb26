#pragma once
// A person record is one text line: the birth date as the eight digits MMddyyyy
// followed directly by the full name. A birthday whose year is not known has
// the year "0000" (no one living was born in the year 0): the line keeps its
// eight digits, and the year is neither shown nor counted into an age.

#include "core/calendar/datetext.h"

#include <QDate>
#include <QString>

namespace almarin {

// The year a record holds for a birthday without a year.
inline const QString UnknownYear = QStringLiteral("0000");
// The year a QDate carries for such a birthday: a leap year, so that 29
// February is a valid date.
inline constexpr int PlaceholderYear = 2000;

// The date as MMddyyyy followed by the name without its surrounding blanks and
// control characters. An invalid date is written as BaseDate. Without
// `yearKnown`, only the date's month and day count and the year is "0000".
QString MakePersonRecord(const QString& name, QDate date, bool yearKnown = true);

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
// Whether the record's year is "0000", a birthday without a year.
bool IsYearless(const QString& line);

// The record's date in the language's order: day, month and year texts taken
// from the line unchanged; a birthday without a year gives day and month alone.
QString PersonDateText(const QString& line, const DateFormat& format);

// The name of a person's photograph file in the photo folder: the trimmed name
// plus ".jpg", or an empty string when the name holds a "/" (or a NUL), which
// would lead out of the photo folder.
QString PhotoFileName(const QString& photoFolderPath, const QString& name);

} // namespace almarin
