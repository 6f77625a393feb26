/*
 * Builds the year-calendar dialog and keeps its widgets and a YearCalendarChoice in step.
 * setChoice fills the widgets, and choice reads them back. Edits restart a short timer that
 * redraws the preview through the given drawing function. Hovering a page's check box switches the
 * preview to that page. showChoice enables OK only when the choice makes at least one page, and
 * enables the paper list only for PDF output.
 */
#include "yearcalendardialog.h"
#include "ui/widgets/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace almarin {

YearCalendarDialog::YearCalendarDialog(QWidget* parent, const YearCalendarChoice& initial, const Texts& texts,
                                       YearCalendarPreview preview)
    : QDialog(parent), m_draw(std::move(preview))
{
    const Texts::YearCalendar& t = texts.yearCalendar;
    setObjectName(QStringLiteral("YearCalendarDialog1"));
    setWindowTitle(t.caption);

    auto* form = new QFormLayout;
    m_year = Named(new QSpinBox(this), QStringLiteral("YearEdit1"));
    // Years outside this range are clamped by the spin box, so choice() always returns a year
    // within it.
    m_year->setRange(1753, 9999);
    form->addRow(t.year, m_year);
    m_orientation = Named(new QComboBox(this), QStringLiteral("SheetOrientation1"));
    m_orientation->addItems({t.landscape, t.portrait});
    form->addRow(t.sheets, m_orientation);
    m_style = Named(new QComboBox(this), QStringLiteral("PageStyle1"));
    m_style->addItems({t.classic, t.wallCalendar});
    form->addRow(t.pageStyle, m_style);

    auto* pages = Named(new QGroupBox(t.pages, this), QStringLiteral("BoxPages1"));
    auto* grid = new QGridLayout(pages);
    m_cover = Named(new QCheckBox(t.cover, pages), QStringLiteral("CheckCover1"));
    grid->addWidget(m_cover, 0, 0, 1, 3);
    m_coverPicture = Named(new QCheckBox(t.coverPicture, pages), QStringLiteral("CheckCoverPicture1"));
    grid->addWidget(m_coverPicture, 1, 0, 1, 3);
    // The dialog filters these boxes' events to catch the pointer entering them; see eventFilter.
    m_cover->installEventFilter(this);
    m_coverPicture->installEventFilter(this);
    for (int m = 1; m <= 12; ++m) {
        // Slot 0 of m_months stays empty so that index m is month m. The grid is four rows of
        // three below the two cover rows. For example, month 5 goes to row 2 + 4/3 = 3, column 4 %
        // 3 = 1.
        m_months[size_t(m)] = Named(new QCheckBox(texts.monthNames[size_t(m)], pages), QStringLiteral("CheckMonth%1").arg(m));
        m_months[size_t(m)]->installEventFilter(this);
        grid->addWidget(m_months[size_t(m)], 2 + (m - 1) / 3, (m - 1) % 3);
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

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(pages);
    left->addWidget(output);
    left->addStretch(1);
    m_preview = Named(new QLabel(this), QStringLiteral("SheetPreview1"));
    m_preview->setToolTip(t.preview);
    m_preview->setMinimumSize(380, 380);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setStyleSheet(QStringLiteral("background: #8a8d93;"));
    // Without a drawing function the preview area is hidden, and drawPreview does nothing.
    m_preview->setVisible(bool(m_draw));
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(m_preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // The preview follows the choice a moment after it changes.
    m_previewTimer = new QTimer(this);
    // Each change restarts the single-shot timer, so a burst of edits, such as holding a spin
    // arrow, draws once, 60 ms after the last edit.
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(60);
    connect(m_previewTimer, &QTimer::timeout, this, &YearCalendarDialog::drawPreview);
    const auto redraw = [this] { m_previewTimer->start(); };
    connect(m_year, &QSpinBox::valueChanged, this, redraw);
    connect(m_orientation, &QComboBox::currentIndexChanged, this, redraw);
    connect(m_style, &QComboBox::currentIndexChanged, this, redraw);
    connect(m_paper, &QComboBox::currentIndexChanged, this, redraw);
    connect(m_coverPicture, &QCheckBox::toggled, this, redraw);

    // OK needs a page to make; the paper is the PDF's.
    const auto follow = [this] { showChoice(); };
    // These toggles can empty the page list or change the output, so they update the OK and paper
    // states instead of the preview.
    connect(m_cover, &QCheckBox::toggled, this, follow);
    for (int m = 1; m <= 12; ++m)
        connect(m_months[size_t(m)], &QCheckBox::toggled, this, follow);
    connect(m_pdf, &QRadioButton::toggled, this, follow);
    // Filling the widgets fires the connections above. setChoice then also draws at once, so the
    // dialog never opens with an empty preview.
    setChoice(initial);
}

YearCalendarChoice YearCalendarDialog::choice() const
{
    YearCalendarChoice c;
    c.year = m_year->value();
    c.cover = m_cover->isChecked();
    for (int m = 1; m <= 12; ++m)
        c.months[size_t(m)] = m_months[size_t(m)]->isChecked();
    // Any index other than 1 counts as landscape, so an empty combo box (index -1) still gives a
    // valid orientation.
    c.orientation = m_orientation->currentIndex() == 1 ? 1 : 0;
    c.toPdf = m_pdf->isChecked();
    // The index is -1 when the paper list is empty; it becomes 0 here.
    c.paper = std::max(0, m_paper->currentIndex());
    c.style = m_style->currentIndex() == PageClassic ? PageClassic : PageWallCalendar;
    c.coverPicture = m_coverPicture->isChecked();
    return c;
}

void YearCalendarDialog::setChoice(const YearCalendarChoice& c)
{
    m_year->setValue(c.year);
    m_cover->setChecked(c.cover);
    for (int m = 1; m <= 12; ++m)
        m_months[size_t(m)]->setChecked(c.months[size_t(m)]);
    // Out-of-range values fall back to the first item, the same way choice() reads them. For
    // example, paper 7 with three papers listed selects paper 0.
    m_orientation->setCurrentIndex(c.orientation == 1 ? 1 : 0);
    (c.toPdf ? m_pdf : m_printer)->setChecked(true);
    m_paper->setCurrentIndex(c.paper >= 0 && c.paper < m_paper->count() ? c.paper : 0);
    m_style->setCurrentIndex(c.style == PageClassic ? 0 : 1);
    m_coverPicture->setChecked(c.coverPicture);
    // Both run directly, not through the timer, so the OK state and the preview match the new
    // choice right away.
    showChoice();
    drawPreview();
}

void YearCalendarDialog::showPreviewOf(int page)
{
    // The two cover boxes both map to page 0, so moving the pointer between them causes no redraw.
    if (page == m_previewPage)
        return;
    m_previewPage = page;
    drawPreview();
}

bool YearCalendarDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (watched == m_cover || watched == m_coverPicture)
            showPreviewOf(0);
        for (int m = 1; m <= 12; ++m)
            if (watched == m_months[size_t(m)])
                showPreviewOf(m);
    }
    // The event is passed on, not consumed, so the check boxes still get their enter events.
    return QDialog::eventFilter(watched, event);
}

void YearCalendarDialog::drawPreview()
{
    if (!m_draw)
        return;
    const YearCalendarChoice c = choice();
    int page = m_previewPage;
    if (page < 0)
        page = YearCalendarPages(c).value(0, 1);
    // Before the dialog is laid out, the label can be smaller than its minimum. The room is at
    // least 380×380, minus a 16-pixel margin: a 500×420 label gives 484×404, a not-yet-sized one
    // 364×364.
    const QSize room = m_preview->contentsRect().size().expandedTo(QSize(380, 380)) - QSize(16, 16);
    m_preview->setPixmap(QPixmap::fromImage(m_draw(c, page, room)));
}

void YearCalendarDialog::showChoice()
{
    m_paper->setEnabled(m_pdf->isChecked());
    m_ok->setEnabled(!YearCalendarPages(choice()).isEmpty());
}

} // namespace almarin
