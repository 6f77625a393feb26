#pragma once
// Date texts in the language's short date format: composing a date text from
// its parts, reading one back, and writing a date for display.

#include <QChar>
#include <QDate>
#include <QString>

#include <optional>

namespace almarin {

// The date of an unreadable date text (day zero of the old date epoch).
inline const QDate BaseDate{1899, 12, 30};

// The short date format of the applied language: the format text (letters d, M
// and y; "/" stands for the separator) and the separator derived from it.
struct DateFormat {
    QString text = QStringLiteral("MM/dd/yyyy");
    QChar separator = QLatin1Char('/');

    // Format text cut to 10 characters; separator "." before "/" before "-",
    // otherwise ",".
    static DateFormat fromText(const QString& formatText);
};

// The order in which day, month and year stand in a format text.
enum class DateOrder { None, DayMonthYear, MonthDayYear, YearMonthDay, YearDayMonth };
DateOrder DateOrderOf(const QString& formatText);

// Joins the three texts in the format's order with its separator; an empty text
// when the format's order is not one of the four supported ones.
QString ComposeDateText(const QString& dayText, const QString& monthText, const QString& yearText,
                        const DateFormat& format);

// Day and month alone, in the order they take in the format, joined by its
// separator (a birthday without a year).
QString ComposeDayMonthText(const QString& dayText, const QString& monthText, const DateFormat& format);

// Reads a date text: a year range "Y1..Y2" or a bare year gives 1 January of the
// (first) year; otherwise the text is a date in the format. Any failure gives
// BaseDate. `today` completes two-digit years and texts without a year.
QDate ParseDateText(const QString& text, const DateFormat& format,
                    QDate today = QDate::currentDate());
// The same reading, with nothing where ParseDateText gives BaseDate for a text
// it could not read (a text that names 30 December 1899 gives that date).
std::optional<QDate> ReadDateText(const QString& text, const DateFormat& format,
                                  QDate today = QDate::currentDate());

// The date written in the short date format (the date field, the person dialog).
QString FormatShortDate(QDate date, const DateFormat& format);
// Its day and month alone, as ComposeDayMonthText joins them.
QString FormatDayMonth(QDate date, const DateFormat& format);

// Leading and trailing blanks and control characters removed (everything at or
// below U+0020).
QString TrimBlanks(const QString& text);

} // namespace almarin
