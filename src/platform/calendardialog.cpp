#include "calendardialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace almarin {

CalendarDialog::CalendarDialog(QWidget* parent, QDate initial, const QString& okText, const QString& cancelText)
    : QDialog(parent), m_calendar(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("CalendarDialog1"));
    setWindowTitle(QString());
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setSelectedDate(initial);
    m_calendar->setGridVisible(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(okText, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(buttons);
}

QDate CalendarDialog::selectedDate() const
{
    return m_calendar->selectedDate();
}

} // namespace almarin
