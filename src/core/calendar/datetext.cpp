/*
 * Converts between dates and texts in a short date format. DateFormat::fromText derives the
 * separator from the format text, and DateOrderOf finds the order of day, month and year, which
 * the composing functions and the reader all follow. ReadDateText reads one to four digits per
 * part and completes a short year from `today`. Year ranges and bare years are first built into a
 * 1 January text and read the same way. FormatShortDate instead walks the format text letter by
 * letter, so it also honours how many d, M and y letters stand in each run.
 */
#include "datetext.h"

#include <array>
#include <optional>

namespace almarin {

DateFormat DateFormat::fromText(const QString& formatText)
{
    DateFormat f;
    // The separator is chosen from the cut text only, so "dd.MM.yyyy" gives "." and "yyyy-MM-dd"
    // gives "-".
    f.text = formatText.left(10);
    if (f.text.contains(QLatin1Char('.')))
        f.separator = QLatin1Char('.');
    else if (f.text.contains(QLatin1Char('/')))
        f.separator = QLatin1Char('/');
    else if (f.text.contains(QLatin1Char('-')))
        f.separator = QLatin1Char('-');
    else
        f.separator = QLatin1Char(',');
    return f;
}

DateOrder DateOrderOf(const QString& formatText)
{
    // 1-based positions of the first d, M and y; 0 when missing, so a single
    // missing letter counts as standing first.
    const int pd = formatText.indexOf(QLatin1Char('d')) + 1;
    const int pm = formatText.indexOf(QLatin1Char('M')) + 1;
    const int py = formatText.indexOf(QLatin1Char('y')) + 1;
    // Example: "dd.MM.yyyy" gives d 1, M 4, y 7, so DayMonthYear, and "MM/dd/yyyy" gives
    // MonthDayYear. Only lowercase d and y and uppercase M count. With two letters missing, both
    // stand at 0, no strict order holds and the result is None.
    if (pd < pm && pm < py)
        return DateOrder::DayMonthYear;
    if (pm < pd && pd < py)
        return DateOrder::MonthDayYear;
    if (py < pm && pm < pd)
        return DateOrder::YearMonthDay;
    if (py < pd && pd < pm)
        return DateOrder::YearDayMonth;
    return DateOrder::None;
}

QString ComposeDateText(const QString& dayText, const QString& monthText, const QString& yearText,
                        const DateFormat& format)
{
    const QString s(format.separator);
    switch (DateOrderOf(format.text)) {
    case DateOrder::DayMonthYear: return dayText + s + monthText + s + yearText;
    case DateOrder::MonthDayYear: return monthText + s + dayText + s + yearText;
    case DateOrder::YearMonthDay: return yearText + s + monthText + s + dayText;
    case DateOrder::YearDayMonth: return yearText + s + dayText + s + monthText;
    case DateOrder::None: break;
    }
    return {};
}

QString ComposeDayMonthText(const QString& dayText, const QString& monthText, const DateFormat& format)
{
    const QString s(format.separator);
    switch (DateOrderOf(format.text)) {
    case DateOrder::DayMonthYear:
    case DateOrder::YearDayMonth: return dayText + s + monthText;
    case DateOrder::MonthDayYear:
    case DateOrder::YearMonthDay: return monthText + s + dayText;
    case DateOrder::None: break;
    }
    return {};
}

namespace {

bool ReadNumber(const QString& part, int& value, int& digits)
{
    const QString t = part.trimmed();
    // Accepts one to four ASCII digits after trimming, with no sign; `digits` lets CompleteYear
    // tell "95" from "0095".
    if (t.isEmpty() || t.size() > 4)
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    value = t.toInt();
    digits = int(t.size());
    return true;
}

// A two-digit year is taken within fifty years of today's.
int CompleteYear(int year, int digits, QDate today)
{
    if (digits > 2)
        return year;
    const int current = today.year();
    // Puts the short year into today's century, then moves it one century back or forward. With
    // today in 2040: "95" gives 2095, above 2090, so 1995; "90" gives 2090 and stays; "5" gives
    // 2005.
    int full = current - current % 100 + year;
    if (full > current + 50)
        full -= 100;
    else if (full <= current - 50)
        full += 100;
    return full;
}

// A date text with the separator: three numbers in the format's order, or two
// (day and month in their order; the year is today's).
std::optional<QDate> ConvertDateText(const QString& text, const DateFormat& format, QDate today)
{
    QStringList parts = text.split(format.separator);
    // A separator after the last part, as in "31.12.", leaves an empty third part; dropping it
    // makes this a day-and-month text.
    if (parts.size() == 3 && parts.last().trimmed().isEmpty())
        parts.removeLast();
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;

    std::array<int, 3> value{};
    std::array<int, 3> digits{};
    for (int i = 0; i < parts.size(); ++i)
        if (!ReadNumber(parts[i], value[i], digits[i]))
            return std::nullopt;

    int day = 0, month = 0, year = today.year();
    const DateOrder order = DateOrderOf(format.text);
    if (parts.size() == 3) {
        int yearDigits = 4;
        switch (order) {
        case DateOrder::DayMonthYear: day = value[0]; month = value[1]; year = value[2]; yearDigits = digits[2]; break;
        case DateOrder::MonthDayYear: month = value[0]; day = value[1]; year = value[2]; yearDigits = digits[2]; break;
        case DateOrder::YearMonthDay: year = value[0]; yearDigits = digits[0]; month = value[1]; day = value[2]; break;
        case DateOrder::YearDayMonth: year = value[0]; yearDigits = digits[0]; day = value[1]; month = value[2]; break;
        case DateOrder::None: return std::nullopt;
        }
        // Years written with three or four digits stay as written; only one or two digits are
        // completed.
        year = CompleteYear(year, yearDigits, today);
    } else {
        switch (order) {
        case DateOrder::DayMonthYear:
        case DateOrder::YearDayMonth: day = value[0]; month = value[1]; break;
        case DateOrder::MonthDayYear:
        case DateOrder::YearMonthDay: month = value[0]; day = value[1]; break;
        case DateOrder::None: return std::nullopt;
        }
    }
    const QDate date(year, month, day);
    // QDate rejects month 13, day 0 or a 30th of February; a year at or below zero is refused too.
    if (!date.isValid() || year <= 0)
        return std::nullopt;
    return date;
}

std::optional<QDate> FirstOfYear(const QString& yearText, const DateFormat& format, QDate today)
{
    // Builds "01", "01" and the year into a full date text in the format's order, so the year is
    // completed and checked exactly as in a date text.
    return ConvertDateText(
        ComposeDateText(QStringLiteral("01"), QStringLiteral("01"), yearText, format), format, today);
}

} // namespace

std::optional<QDate> ReadDateText(const QString& text, const DateFormat& format, QDate today)
{
    // The range is looked for first: with "." as separator, "1990..2000" would otherwise be split
    // at its dots. Only the text before ".." is read.
    const qsizetype range = text.indexOf(QLatin1String(".."));
    if (range >= 0)
        return FirstOfYear(text.left(range), format, today);
    if (!text.contains(format.separator))
        return FirstOfYear(text, format, today);
    return ConvertDateText(text, format, today);
}

QDate ParseDateText(const QString& text, const DateFormat& format, QDate today)
{
    return ReadDateText(text, format, today).value_or(BaseDate);
}

QString FormatShortDate(QDate date, const DateFormat& format)
{
    if (!date.isValid())
        return {};
    QString out;
    const QString& f = format.text;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        const QChar lower = c.toLower();
        // Letters match in either case, and a run of one letter is one field: d or M alone writes
        // the number unpadded, two or more write two digits; y or yy write the year's last two
        // digits, three or more write four.
        if (lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y')) {
            qsizetype run = 1;
            while (i + run < f.size() && f[i + run].toLower() == lower)
                ++run;
            if (lower == QLatin1Char('d'))
                out += run == 1 ? QString::number(date.day()) : QString::asprintf("%02d", date.day());
            else if (lower == QLatin1Char('m'))
                out += run == 1 ? QString::number(date.month()) : QString::asprintf("%02d", date.month());
            else
                out += run <= 2 ? QString::asprintf("%02d", date.year() % 100)
                                : QString::asprintf("%04d", date.year());
            i += run;
        } else {
            // A "/" in the format text becomes the separator; every other character is copied as
            // it stands.
            out += c == QLatin1Char('/') ? format.separator : c;
            ++i;
        }
    }
    return out;
}

QString FormatDayMonth(QDate date, const DateFormat& format)
{
    if (!date.isValid())
        return {};
    // Day and month are always padded to two digits, whatever the letter runs in the format text.
    return ComposeDayMonthText(QString::asprintf("%02d", date.day()), QString::asprintf("%02d", date.month()), format);
}

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace almarin
