#pragma once
// The calendar date picker: a month calendar with OK and Cancel.

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

namespace almarin {

class CalendarDialog : public QDialog {
    Q_OBJECT
public:
    CalendarDialog(QWidget* parent, QDate initial, const QString& okText, const QString& cancelText);
    QDate selectedDate() const;

private:
    QCalendarWidget* m_calendar;
};

} // namespace almarin
