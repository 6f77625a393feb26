// GEDCOM dates: the DATE values of births, Gregorian or Julian, exact to the
// day, a day and month without a year, or inexact.

#include "gedcom.h"

#include "gedcomrecords.h"
#include "core/persons/personrecord.h"

#include <QCalendar>
#include <QList>

#include <optional>

namespace almarin {

namespace gedcom {

// Only ASCII digits are accepted, at most maxDigits of them, so a four-digit year cannot overflow;
// an empty word is no number.
std::optional<int> NumberOf(QStringView word, int maxDigits)
{
    if (word.isEmpty() || word.size() > maxDigits)
        return std::nullopt;
    int n = 0;
    for (QChar c : word) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace gedcom

namespace {

using gedcom::NumberOf;

const char* const Months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

int MonthOf(QStringView word)
{
    for (int m = 0; m < 12; ++m)
        if (word.compare(QLatin1String(Months[m]), Qt::CaseInsensitive) == 0)
            return m + 1;
    return 0;
}

// A year, or a dual year "1750/51" (the later, new-style year).
std::optional<int> YearOf(QStringView word)
{
    const qsizetype slash = word.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return NumberOf(word, 4);
    const std::optional<int> year = NumberOf(word.left(slash), 4);
    const std::optional<int> next = NumberOf(word.mid(slash + 1), 2);
    // A dual year needs exactly two digits after the slash.
    if (!year || !next || word.size() - slash - 1 != 2)
        return std::nullopt;
    // Keeps the century of the first year and rolls over when the second part is smaller:
    // "1750/51" gives 1751, "1799/00" gives 1800.
    return *year - *year % 100 + *next + (*next < *year % 100 ? 100 : 0);
}

// A qualifier matches with or without a dot after it ("ABT." as "ABT").
bool IsOneOf(QStringView word, std::initializer_list<const char*> words)
{
    // The size must be above one so a lone "." is not chopped to nothing.
    if (word.size() > 1 && word.endsWith(QLatin1Char('.')))
        word.chop(1);
    for (const char* w : words)
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

GedcomDate ReadGedcomDate(QStringView text)
{
    GedcomDate result;
    text = text.trimmed();
    // "INT 12 JUN 1978 (as written)": the phrase is the source's wording.
    if (const qsizetype open = text.indexOf(QLatin1Char('(')); open >= 0)
        text = text.left(open).trimmed();
    QList<QStringView> words;
    for (QStringView w : text.tokenize(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.append(w);
    bool julian = false;
    qsizetype i = 0;
    // Leading qualifiers and calendar escapes are consumed up to the first word of the date
    // itself.
    for (; i < words.size(); ++i) {
        const QStringView w = words[i];
        // Any of these before the date makes it Inexact.
        if (IsOneOf(w, {"ABT", "BEF", "AFT", "BET", "FROM", "TO"})) {
            result.kind = GedcomDate::Inexact;
            return result;
        }
        if (IsOneOf(w, {"EST", "CAL", "INT", "@#DGREGORIAN@", "GREGORIAN"}))
            continue;
        if (IsOneOf(w, {"@#DJULIAN@", "JULIAN"})) {
            julian = true;
            continue;
        }
        // Any other escape or calendar leaves the date Unread.
        if (w.startsWith(QLatin1Char('@')) || IsOneOf(w, {"HEBREW", "FRENCH_R"}))
            return result;  // a calendar read nowhere here
        break;
    }
    words = words.mid(i);
    if (words.isEmpty())
        return result;
    // Dates before the common era stay Unread.
    if (IsOneOf(words.last(), {"B.C", "BC", "BCE"}))
        return result;
    // Checked before the year, since "10 SEP" ends in no year; a day the month lacks in the
    // placeholder year stays Unread.
    if (words.size() == 2 && MonthOf(words[1]) != 0) {
        const std::optional<int> day = NumberOf(words[0], 2);
        const QDate date = day ? QDate(PlaceholderYear, MonthOf(words[1]), *day) : QDate();
        if (date.isValid()) {
            result.kind = GedcomDate::DayMonth;
            result.date = date;
        }
        return result;
    }
    const std::optional<int> year = YearOf(words.last());
    if (!year)
        return result;
    // A year alone ("1900") or a month and year ("SEP 1900") is inexact.
    if (words.size() == 1 || (words.size() == 2 && MonthOf(words[0]) != 0)) {
        result.kind = GedcomDate::Inexact;
        return result;
    }
    // Only day, month and year remain; four or more words stay Unread.
    if (words.size() != 3)
        return result;
    const std::optional<int> day = NumberOf(words[0], 2);
    const int month = MonthOf(words[1]);
    if (!day || month == 0)
        return result;
    // A Julian date is built in that calendar; the QDate holds the day itself, so it reads back as
    // the Gregorian date of the same day.
    const QDate date = julian ? QDate(*year, month, *day, QCalendar(QCalendar::System::Julian))
                              : QDate(*year, month, *day);
    // A day the month lacks, e.g. "30 FEB 1900", stays Unread.
    if (!date.isValid())
        return result;
    result.kind = GedcomDate::Day;
    result.date = date;
    return result;
}

} // namespace almarin
