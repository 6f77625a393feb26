/*
 * Asks whether the calendar export should also hold the moving holidays and for which span of
 * years. The dialog has one checkbox that enables two year spin boxes, and those two boxes keep
 * from no later than to. AskHolidayEvents skips the question when there are no rules, fills the
 * dialog from the answer kept since the last time, and turns the accepted answer into
 * HolidayEvents.
 */
#include "holidayexportdialog.h"

#include "core/texts/texts.h"
#include "ui/widgets/texture.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace almarin {

HolidayExportDialog::HolidayExportDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent),
      m_include(new QCheckBox(texts.moving.exportHolidays, this)),
      m_from(new QSpinBox(this)),
      m_to(new QSpinBox(this))
{
    setObjectName(QStringLiteral("HolidayExportDialog"));
    setWindowTitle(texts.exportIcs);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    PaintWithBarTexture(this);
    m_include->setObjectName(QStringLiteral("ExportHolidays1"));
    m_from->setObjectName(QStringLiteral("ExportFrom1"));
    m_to->setObjectName(QStringLiteral("ExportTo1"));
    for (QSpinBox* year : {m_from, m_to}) {
        year->setRange(1583, 9999);  // years of the Gregorian calendar
        // The boxes stay disabled until the box is checked; toggled keeps their state in step with
        // it.
        year->setEnabled(false);
        connect(m_include, &QCheckBox::toggled, year, &QWidget::setEnabled);
    }
    // The range never turns round: the years keep to each other.
    connect(m_from, &QSpinBox::valueChanged, this, [this](int from) { m_to->setValue(std::max(m_to->value(), from)); });
    connect(m_to, &QSpinBox::valueChanged, this, [this](int to) { m_from->setValue(std::min(m_from->value(), to)); });

    auto* ok = new QPushButton(texts.buttonOK, this);
    auto* cancel = new QPushButton(texts.buttonCancel, this);
    ok->setObjectName(QStringLiteral("BitBtnOK"));
    cancel->setObjectName(QStringLiteral("BitBtnCancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* years = new QHBoxLayout;
    years->addWidget(m_from);
    years->addWidget(new QLabel(texts.moving.exportTo, this));
    years->addWidget(m_to);
    years->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_include);
    layout->addLayout(years);
    layout->addLayout(buttons);
}

void HolidayExportDialog::prepare(bool included, int fromYear, int toYear)
{
    m_from->setValue(fromYear);
    m_to->setValue(toYear);
    // Setting from before to means a reversed pair ends up equal: prepare(false, 2030, 2025)
    // raises to to 2030, then setting to 2025 lowers from to 2025. The box is checked last, and
    // its toggled signal sets the year boxes to match.
    m_include->setChecked(included);
}

bool HolidayExportDialog::included() const
{
    return m_include->isChecked();
}

int HolidayExportDialog::fromYear() const
{
    return m_from->value();
}

int HolidayExportDialog::toYear() const
{
    return m_to->value();
}

std::optional<HolidayEvents> AskHolidayEvents(QWidget* parent, const Texts& texts, const MovingList& rules,
                                              int shownYear)
{
    // Without rules no dialog is shown and the kept answer is left unchanged.
    if (rules.rules.isEmpty())
        return HolidayEvents();
    // The last answer of this run.
    static struct {
        bool asked = false;
        bool included = false;
        int from = 0;
        int to = 0;
    } last;
    if (!last.asked)
        last = {true, false, shownYear, shownYear + 4};
    HolidayExportDialog dialog(texts, parent);
    dialog.prepare(last.included, last.from, last.to);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The years are kept even when the box is unchecked, so they are offered again.
    last = {true, dialog.included(), dialog.fromYear(), dialog.toYear()};
    if (!dialog.included())
        return HolidayEvents();
    // The events point at the caller's rules, which must outlive them.
    return HolidayEvents{&rules, dialog.fromYear(), dialog.toYear()};
}

} // namespace almarin
