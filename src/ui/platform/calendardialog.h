#pragma once
// The calendar date picker: a month calendar with OK and Cancel, and a field
// to type the date into. Dates are typed and shown in the window language's
// date format; month and weekday names are the language's too.

#include "core/calendar/datetext.h"

#include <QDate>
#include <QDialog>

#include <array>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace almarin {

struct Texts;

class CalendarDialog : public QDialog {
    Q_OBJECT
public:
    // `firstDay` starts each week row (Monday or Sunday, from the settings).
    CalendarDialog(QWidget* parent, QDate initial, const Texts& texts, Qt::DayOfWeek firstDay);
    QDate selectedDate() const;
    // The format a date is typed and shown in: the language's, with the year
    // in four digits (birth years lie in other centuries).
    const DateFormat& typedFormat() const { return m_format; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The month button and its menu carry the language's month names.
    void nameMonths();

    QCalendarWidget* m_calendar;
    QLineEdit* m_typed;
    DateFormat m_format;  // of a typed date
    std::array<QString, 13> m_monthNames;
};

// A date typed with its day, month and year in the order they have in the
// date format `format` (such as "dd.MM.yyyy"): the three numbers apart by
// anything but digits, or all eight digits in a row; the year in three or
// four digits. Invalid for anything else.
QDate ParseTypedDate(const QString& text, const QString& format);

} // namespace almarin
