#include "yearcalendardialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace almarin {

namespace {

template <typename T>
T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

YearCalendarDialog::YearCalendarDialog(QWidget* parent, const YearCalendarChoice& initial, const Texts& texts)
    : QDialog(parent)
{
    const Texts::YearCalendar& t = texts.yearCalendar;
    setObjectName(QStringLiteral("YearCalendarDialog1"));
    setWindowTitle(t.caption);

    auto* form = new QFormLayout;
    m_year = Named(new QSpinBox(this), QStringLiteral("YearEdit1"));
    m_year->setRange(1753, 9999);
    form->addRow(t.year, m_year);
    m_orientation = Named(new QComboBox(this), QStringLiteral("SheetOrientation1"));
    m_orientation->addItems({t.landscape, t.portrait});
    form->addRow(t.sheets, m_orientation);

    auto* pages = Named(new QGroupBox(t.pages, this), QStringLiteral("BoxPages1"));
    auto* grid = new QGridLayout(pages);
    m_cover = Named(new QCheckBox(t.cover, pages), QStringLiteral("CheckCover1"));
    grid->addWidget(m_cover, 0, 0, 1, 3);
    for (int m = 1; m <= 12; ++m) {
        m_months[size_t(m)] = Named(new QCheckBox(texts.monthNames[size_t(m)], pages), QStringLiteral("CheckMonth%1").arg(m));
        grid->addWidget(m_months[size_t(m)], 1 + (m - 1) / 3, (m - 1) % 3);
    }

    auto* output = Named(new QGroupBox(t.output, this), QStringLiteral("BoxOutput1"));
    auto* outputLayout = new QGridLayout(output);
    m_printer = Named(new QRadioButton(t.printer, output), QStringLiteral("RadioPrinter1"));
    m_pdf = Named(new QRadioButton(t.pdfFile, output), QStringLiteral("RadioPdf1"));
    m_paper = Named(new QComboBox(output), QStringLiteral("PaperSize1"));
    for (const QPageSize::PageSizeId id : YearCalendarPapers())
        m_paper->addItem(QPageSize::name(id));
    outputLayout->addWidget(m_printer, 0, 0);
    outputLayout->addWidget(m_pdf, 1, 0);
    auto* paper = new QHBoxLayout;
    paper->addWidget(new QLabel(t.paper, output));
    paper->addWidget(m_paper);
    outputLayout->addLayout(paper, 1, 1);
    outputLayout->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(texts.buttonOK, QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("ButtonOK"));
    m_ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(texts.buttonCancel, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(pages);
    layout->addWidget(output);
    layout->addWidget(buttons);

    // OK needs a page to make; the paper is the PDF's.
    const auto follow = [this] { showChoice(); };
    connect(m_cover, &QCheckBox::toggled, this, follow);
    for (int m = 1; m <= 12; ++m)
        connect(m_months[size_t(m)], &QCheckBox::toggled, this, follow);
    connect(m_pdf, &QRadioButton::toggled, this, follow);
    setChoice(initial);
}

YearCalendarChoice YearCalendarDialog::choice() const
{
    YearCalendarChoice c;
    c.year = m_year->value();
    c.cover = m_cover->isChecked();
    for (int m = 1; m <= 12; ++m)
        c.months[size_t(m)] = m_months[size_t(m)]->isChecked();
    c.orientation = m_orientation->currentIndex() == 1 ? 1 : 0;
    c.toPdf = m_pdf->isChecked();
    c.paper = std::max(0, m_paper->currentIndex());
    return c;
}

void YearCalendarDialog::setChoice(const YearCalendarChoice& c)
{
    m_year->setValue(c.year);
    m_cover->setChecked(c.cover);
    for (int m = 1; m <= 12; ++m)
        m_months[size_t(m)]->setChecked(c.months[size_t(m)]);
    m_orientation->setCurrentIndex(c.orientation == 1 ? 1 : 0);
    (c.toPdf ? m_pdf : m_printer)->setChecked(true);
    m_paper->setCurrentIndex(c.paper >= 0 && c.paper < m_paper->count() ? c.paper : 0);
    showChoice();
}

void YearCalendarDialog::showChoice()
{
    m_paper->setEnabled(m_pdf->isChecked());
    m_ok->setEnabled(!YearCalendarPages(choice()).isEmpty());
}

} // namespace almarin
