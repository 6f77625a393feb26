// The main window's page commands: Year, Month and Day, the date picker, and
// drawing the page of the current view.

#include "mainwindow.h"

#include "core/output/wallpage.h"
#include "importsummary.h"
#include "pageview.h"
#include "ui/platform/platform.h"

#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>

namespace almarin {

// Does nothing when the Year page is already shown, and then lists all persons.
void MainWindow::showYear()
{
    ViewState& v = m_state.view;
    if (v.viewMode == YearView)
        return;
    v.viewMode = YearView;
    v.rangeView = AllPersons;
    DecodePickerDate(v);
    drawYearPage();
}

void MainWindow::showMonth()
{
    ViewState& v = m_state.view;
    if (v.viewMode == MonthView)
        return;
    v.viewMode = MonthView;
    v.rangeView = MonthPersons;
    DecodePickerDate(v);
    drawMonthPage();
}

void MainWindow::showDay()
{
    ViewState& v = m_state.view;
    if (v.viewMode == DayView)
        return;
    // The Day page keeps the mode it came from as its range view. Unlike Year and Month, it
    // recomputes the visible range before drawing.
    v.rangeView = v.viewMode;
    v.viewMode = DayView;
    DecodePickerDate(v);
    computeVisibleRange();
    drawDayPage();
}

// Does nothing while an import runs. A cancelled picker gives no date and changes nothing. The
// picker opens on the current date, with the week starting as set.
void MainWindow::pickDate()
{
    if (m_windowState.importRunning)
        return;
    const std::optional<QDate> picked =
        m_platform.pickDate(this, m_state.view.pickerDate, m_state.texts, FirstDayOfWeek(m_state.settings.weekStart));
    if (picked)
        showPickedDate(*picked);
}

// The order matters: store the date, decode it into the view, show it in the date field, and set
// the first weekday column for the shown year and month. It then recomputes the visible range
// before drawing. Unlike redrawPage, it draws even before the window is activated.
void MainWindow::showPickedDate(QDate date)
{
    ViewState& v = m_state.view;
    v.pickerDate = date;
    DecodePickerDate(v);
    showDateField();
    ComputeFirstWeekdayColumn(v, v.shownYear, v.shownMonth, m_state.settings.weekStart);
    computeVisibleRange();
    switch (v.viewMode) {
    case YearView: drawYearPage(); break;
    case MonthView: drawMonthPage(); break;
    case DayView: drawDayPage(); break;
    default: break;
    }
}

void MainWindow::computeVisibleRange()
{
    ComputeVisibleRange(m_state.view, m_state.persons, m_state.settings.birthdays.leapBirthdays);
}

// After a language change, every shown text is updated: the date field (once the window is
// active), the upcoming list, the import summary if one exists, and the preview captions.
void MainWindow::languageApplied()
{
    if (m_state.view.windowActivated)
        showDateField();
    refreshUpcoming();
    if (m_importSummary)
        m_importSummary->retranslate(m_state.texts);
    showPreviewTexts();
    // The page's month and weekday names, by OK or by Save.
    redrawPage();
}

void MainWindow::showDateField()
{
    m_dateField->setText(FormatShortDate(m_state.view.pickerDate, m_state.texts.dateFormat));
}

// Draws nothing until the window is activated, or for a view mode other than the three pages.
void MainWindow::redrawPage()
{
    if (!m_state.view.windowActivated)
        return;
    switch (m_state.view.viewMode) {
    case YearView: drawYearPage(); break;
    case MonthView: drawMonthPage(); break;
    case DayView: drawDayPage(); break;
    default: break;
    }
}

// A white page the size of the viewport, whose rectangle becomes the page rectangle.
void MainWindow::showWhitePage()
{
    QImage page(m_scrollBox->viewport()->size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    m_pageView->showImage(page);
    m_state.geometry.pageRect = page.rect();
}

PageInputs MainWindow::pageInputs()
{
    return PageInputsOf(m_state, &m_caches);
}

// An empty size outside the preview, so the page is placed by the window alone.
QSize MainWindow::printableSize()
{
    return m_state.view.previewMode ? m_platform.printableSize() : QSize();
}

// Draws a Year or Month page into an image. The placement size is capped and at least 1 by 1. The
// wall cells are cleared before the draw function runs, and the zoom is applied only after the new
// image is shown, so fit mode uses the new page size.
void MainWindow::drawPicturePage(int viewMode,
                             void (*draw)(QPainter&, QSize, PageInputs&, PageGeometry&))
{
    const PagePlacement placement = PagePlacementFor(viewMode, m_state.settings, m_state.view.previewMode,
                                                     m_scrollBox->viewport()->size(), printableSize());
    // A window shrunk to nothing still gets a (one-pixel) page.
    QImage page(CapPageSize(placement.size).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&page);
    PageInputs in = pageInputs();
    m_state.geometry.wallCells.clear();  // a wall-style page fills them anew
    draw(painter, page.size(), in, m_state.geometry);
    painter.end();
    m_pageView->showImage(std::move(page));
    applyZoom();
}

// The wall-calendar style picks the wall drawing function; any other style picks the plain one.
void MainWindow::drawYearPage()
{
    drawPicturePage(YearView, m_state.settings.pageStyle == PageWallCalendar ? &almarin::DrawWallYearPage
                                                                             : &almarin::DrawYearPage);
}

void MainWindow::drawMonthPage()
{
    drawPicturePage(MonthView, m_state.settings.pageStyle == PageWallCalendar ? &almarin::DrawWallMonthPage
                                                                              : &almarin::DrawMonthPage);
}

// The Day page is not drawn as a whole image. LayoutDayPage fills the geometry, and the page view
// then paints only the exposed area on demand. Each paint fetches the page inputs afresh, so it
// always draws from the current state.
void MainWindow::drawDayPage()
{
    const QSize scrollBox = m_scrollBox->viewport()->size();
    const PagePlacement placement =
        PagePlacementFor(DayView, m_state.settings, m_state.view.previewMode, scrollBox, printableSize());
    m_state.geometry.wallCells.clear();
    LayoutDayPage(placement.size, scrollBox.height(), m_state.view, m_state.geometry);
    m_pageView->showPainted(m_state.geometry.pageRect.size(), [this](QPainter& painter, const QRect& area) {
        PageInputs in = pageInputs();
        DrawDayPageArea(painter, area, in, m_state.geometry);
    });
    applyZoom();
}

} // namespace almarin
