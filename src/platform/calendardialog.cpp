#include "calendardialog.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace almarin {

CalendarDialog::CalendarDialog(QWidget* parent, QDate initial, const QString& okText, const QString& cancelText)
    : QDialog(parent), m_calendar(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("CalendarDialog1"));
    setWindowTitle(QString());
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setSelectedDate(initial);
    m_calendar->setGridVisible(true);

    // Plain buttons with no default: Return belongs to what has the focus. In
    // the day grid it picks the day; in the calendar's year field it only sets
    // the year, so a typed year is not lost to a dialog closing with the old one.
    auto* ok = new QPushButton(okText, this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto* cancel = new QPushButton(cancelText, this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    for (QPushButton* button : {ok, cancel})
        button->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    // Moving to another month or year takes the picked day along (the last day
    // of a shorter month), so OK after typing a birth year gives that year.
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        const QDate picked = m_calendar->selectedDate();
        if (picked.year() == year && picked.month() == month)
            return;
        const QDate first(year, month, 1);
        m_calendar->setSelectedDate(first.addDays(std::min(picked.day(), first.daysInMonth()) - 1));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addLayout(buttons);
}

QDate CalendarDialog::selectedDate() const
{
    return m_calendar->selectedDate();
}

} // namespace almarin
