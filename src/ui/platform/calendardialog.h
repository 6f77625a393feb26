#pragma once
// The calendar date picker: a month calendar with OK and Cancel, and a field
// to type the date into.

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace almarin {

class CalendarDialog : public QDialog {
    Q_OBJECT
public:
    CalendarDialog(QWidget* parent, QDate initial, const QString& okText, const QString& cancelText);
    QDate selectedDate() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCalendarWidget* m_calendar;
    QLineEdit* m_typed;
    QString m_format;  // of a typed date
};

// A date typed with its day, month and year in the order they have in the
// date format `format` (such as "dd.MM.yyyy"): the three numbers apart by
// anything but digits, or all eight digits in a row; the year in three or
// four digits. Invalid for anything else.
QDate ParseTypedDate(const QString& text, const QString& format);

} // namespace almarin
