/*
 * Builds person record lines and reads them back by fixed character positions: month at 0–1, day
 * at 2–3, year at 4–7 and the name from 8 on. Readers take a short or damaged line without
 * failing, giving 0, a shorter string or an empty one.
 */
#include "personrecord.h"

#include <array>

namespace almarin {

namespace {

// Gives 0 when the line is too short or either character is not an ASCII digit; "0315Ann" from 2
// gives 15.
int TwoDigits(const QString& line, int from)
{
    if (line.size() < from + 2)
        return 0;
    const QChar a = line[from];
    const QChar b = line[from + 1];
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return 0;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

} // namespace

QString MakePersonRecord(const QString& name, QDate date, bool yearKnown)
{
    // An unusable date is replaced by BaseDate and falls through to the full MMddyyyy form, so its
    // year is written even when `yearKnown` is false.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        date = BaseDate;
    else if (!yearKnown)
        return QString::asprintf("%02d%02d", date.month(), date.day()) + UnknownYear + TrimBlanks(name);
    return QString::asprintf("%02d%02d%04d", date.month(), date.day(), date.year()) + TrimBlanks(name);
}

QString PersonName(const QString& line)
{
    return line.mid(8);
}

QStringView PersonNameView(const QString& line)
{
    return QStringView(line).mid(8);
}

int PersonMonth(const QString& line)
{
    return TwoDigits(line, 0);
}

int PersonDay(const QString& line)
{
    return TwoDigits(line, 2);
}

const QString& MonthDayPrefix(int month, int day)
{
    // Built once on first use and indexed by month * 32 + day; for example, 3 and 15 give slot
    // 111, which holds "0315".
    static const auto table = [] {
        std::array<QString, 13 * 32> prefixes;
        for (int m = 0; m <= 12; ++m)
            for (int d = 0; d <= 31; ++d)
                prefixes[size_t(m * 32 + d)] = QString::asprintf("%02d%02d", m, d);
        return prefixes;
    }();
    static const QString none;
    // The empty result is static, so the returned reference stays valid for every caller.
    if (month < 0 || month > 12 || day < 0 || day > 31)
        return none;
    return table[size_t(month * 32 + day)];
}

QString PersonYear(const QString& line)
{
    return line.mid(4, 4);
}

bool IsYearless(const QString& line)
{
    return QStringView(line).mid(4, 4) == UnknownYear;
}

QString PersonDateText(const QString& line, const DateFormat& format)
{
    // The day comes from characters 2–3 and the month from 0–1.
    if (IsYearless(line))
        return ComposeDayMonthText(line.mid(2, 2), line.left(2), format);
    return ComposeDateText(line.mid(2, 2), line.left(2), line.mid(4, 4), format);
}

QString PhotoFileName(const QString& photoFolderPath, const QString& name)
{
    const QString trimmed = TrimBlanks(name);
    if (trimmed.contains(QLatin1Char('/')) || trimmed.contains(QChar(0)))
        return {};
    return photoFolderPath + QLatin1Char('/') + trimmed + QLatin1String(".jpg");
}

} // namespace almarin
