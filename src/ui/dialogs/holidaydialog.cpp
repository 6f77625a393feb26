/*
 * Builds a fixed-size dialog with a name field, a day list and a month list in a grid, with OK and
 * Cancel buttons below. The caller fills the fields with prepare, runs the dialog, then reads the
 * name and the two list positions back. The button captions are replaced from the language texts
 * on each show; the label and the month names stay as set at construction.
 */
#include "holidaydialog.h"

#include "ui/widgets/texture.h"
#include "core/texts/texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace almarin {

HolidayDialog::HolidayDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent),
      m_texts(texts),
      m_label(new QLabel(QStringLiteral("Праздник"), this)),
      m_name(new QLineEdit(this)),
      m_days(new QComboBox(this)),
      m_months(new QComboBox(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("AddHoliday"));
    setWindowTitle(QStringLiteral("Holiday"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(400, 149);
    PaintWithBarTexture(this);

    m_label->setObjectName(QStringLiteral("Label1"));
    m_name->setObjectName(QStringLiteral("Edit1"));
    m_name->setFixedWidth(384);
    m_days->setObjectName(QStringLiteral("ComboBox1"));
    // Position 0 is day 1 and position 30 is day 31; the day is not checked against the month's
    // length.
    for (int d = 1; d <= 31; ++d)
        m_days->addItem(QString::number(d));
    m_months->setObjectName(QStringLiteral("ComboBox2"));
    m_months->addItems({QStringLiteral("Январь"), QStringLiteral("Февраль"), QStringLiteral("Март"),
                        QStringLiteral("Апрель"), QStringLiteral("Май"), QStringLiteral("Июнь"),
                        QStringLiteral("Июль"), QStringLiteral("Август"), QStringLiteral("Сентябрь"),
                        QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь")});
    m_ok->setObjectName(QStringLiteral("BitBtnOK"));
    m_cancel->setObjectName(QStringLiteral("BitBtnCancel"));
    // Enter in the name field accepts the dialog.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label, 0, 0, 1, 2);
    layout->addWidget(m_name, 1, 0, 1, 2);
    layout->addWidget(m_days, 2, 0);
    layout->addWidget(m_months, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 3, 0, 1, 2);
}

void HolidayDialog::prepare(const QString& name, int dayIndex, int monthIndex)
{
    m_name->setText(name);
    // A position outside the list, for example day 31 or -1, falls back to the first entry.
    m_days->setCurrentIndex(dayIndex >= 0 && dayIndex < m_days->count() ? dayIndex : 0);
    m_months->setCurrentIndex(monthIndex >= 0 && monthIndex < m_months->count() ? monthIndex : 0);
}

QString HolidayDialog::name() const
{
    return m_name->text();
}

int HolidayDialog::dayIndex() const
{
    return m_days->currentIndex();
}

int HolidayDialog::monthIndex() const
{
    return m_months->currentIndex();
}

void HolidayDialog::showEvent(QShowEvent* event)
{
    m_ok->setText(m_texts.buttonOK);
    m_cancel->setText(m_texts.buttonCancel);
    // Focus is set after the base showEvent, so the name field has it once the dialog is visible.
    QDialog::showEvent(event);
    m_name->setFocus();
}

} // namespace almarin
