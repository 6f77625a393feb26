/*
 * Supplies the locale's month and weekday names for the built-in texts, with English fallbacks,
 * and words a file failure's reason with the texts' own templates.
 */
#include "texts.h"

#include <QLocale>

namespace almarin {

QString LocaleMonthName(int month)
{
    static const char* const english[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    const QString name = QLocale().standaloneMonthName(month, QLocale::LongFormat);
    // month must be 1..12, since it indexes english as month - 1.
    return name.isEmpty() ? QString::fromLatin1(english[month - 1]) : name;
}

QString LocaleShortDayName(int sundayFirstIndex)
{
    static const char* const english[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Qt numbers weekdays 1 = Monday ... 7 = Sunday.
    const int qtDay = sundayFirstIndex == 1 ? 7 : sundayFirstIndex - 1;
    const QString name = QLocale().standaloneDayName(qtDay, QLocale::ShortFormat);
    return name.isEmpty() ? QString::fromLatin1(english[sundayFirstIndex - 1]) : name;
}

QString ReasonOf(const FileResult& result, const Texts& texts)
{
    // Without the over-limit flag and both sizes above zero there is nothing to format, so the
    // given error stands.
    if (!result.tooLarge || result.size <= 0 || result.most <= 0)
        return result.error;
    // The C locale formats the numbers the same way whatever the user's locale is.
    const QLocale c = QLocale::c();
    if (result.tooManyLines)
        return texts.program.tooManyLines.arg(c.toString(result.size), c.formattedDataSize(result.size),
                                              c.toString(result.most));
    return texts.program.tooLarge.arg(c.toString(result.size), c.formattedDataSize(result.size),
                                      c.toString(result.most), c.formattedDataSize(result.most));
}

Texts::Texts()
{
    // Index 0 of each array is left empty so the names are indexed from 1.
    for (int m = 1; m <= 12; ++m)
        monthNames[size_t(m)] = LocaleMonthName(m);
    for (int d = 1; d <= 7; ++d) {
        dayNames[size_t(d)] = LocaleShortDayName(d);
        dayShortNames[size_t(d)] = LocaleShortDayName(d);
    }
}

} // namespace almarin
