// The main window's page commands: Year, Month and Day, the date picker, and
// drawing the page of the current view.

#include "eventmain/window/tevent.h"

#include "eventmain/window/importsummary.h"
#include "eventmain/window/pageview.h"
#include "platform/platform.h"

#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>

namespace almarin {

void TEvent::ActionView1Execute()
{
    ViewState& v = m_state.view;
    // Choosing the page already shown does nothing, so nothing is recomputed or redrawn.
    if (v.viewMode == YearView)
        return;
    v.viewMode = YearView;
    // The Year page takes all persons as its range, and the Month page takes the month's persons.
    v.rangeView = AllPersons;
    DecodePickerDate(v);
    DrawYearPage();
}

void TEvent::ActionView2Execute()
{
    ViewState& v = m_state.view;
    if (v.viewMode == MonthView)
        return;
    v.viewMode = MonthView;
    v.rangeView = MonthPersons;
    DecodePickerDate(v);
    DrawMonthPage();
}

void TEvent::ActionView3Execute()
{
    ViewState& v = m_state.view;
    if (v.viewMode == DayView)
        return;
    // The range takes the value of the mode being left, before viewMode switches. The Day page's
    // range therefore depends on which page it was opened from.
    v.rangeView = v.viewMode;
    v.viewMode = DayView;
    DecodePickerDate(v);
    // The range is recomputed here because the Day page lists the persons in it.
    computeVisibleRange();
    DrawDayPage();
}

void TEvent::ViewDate1Click()
{
    const std::optional<QDate> picked =
        m_platform.pickDate(this, m_state.view.pickerDate, QStringLiteral("&ОК"), QStringLiteral("Отмена"));
    // A cancelled picker returns no date, so the view stays as it was.
    if (picked)
        showPickedDate(*picked);
}

void TEvent::showPickedDate(QDate date)
{
    ViewState& v = m_state.view;
    v.pickerDate = date;
    // The order matters: the shown fields come from pickerDate, and both the weekday column and
    // the visible range read them.
    DecodePickerDate(v);
    showDateField();
    ComputeFirstWeekdayColumn(v, v.shownYear, v.shownMonth, m_state.settings.weekStart);
    computeVisibleRange();
    switch (v.viewMode) {
    case YearView: DrawYearPage(); break;
    case MonthView: DrawMonthPage(); break;
    case DayView: DrawDayPage(); break;
    default: break;
    }
}

void TEvent::computeVisibleRange()
{
    ComputeVisibleRange(m_state.view, m_state.persons, m_state.settings.birthdays.leapBirthdays);
}

void TEvent::languageApplied()
{
    // The date field is refreshed only after the window has been activated.
    if (m_state.view.windowActivated)
        showDateField();
    if (m_importSummary)
        m_importSummary->retranslate(m_state.texts);
}

void TEvent::showDateField()
{
    m_viewDate->setText(FormatShortDate(m_state.view.pickerDate, m_state.texts.dateFormat));
}

void TEvent::RedrawCurrentPage()
{
    // Before the window is first activated there is no page to redraw.
    if (!m_state.view.windowActivated)
        return;
    switch (m_state.view.viewMode) {
    case YearView: DrawYearPage(); break;
    case MonthView: DrawMonthPage(); break;
    case DayView: DrawDayPage(); break;
    default: break;
    }
}

void TEvent::showWhitePage()
{
    // A blank page the size of the visible area; pageRect is set to match it.
    QImage page(m_scrollBox->viewport()->size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    m_paintBox->showImage(page);
    m_state.geometry.pageRect = page.rect();
}

PageInputs TEvent::pageInputs()
{
    return PageInputsOf(m_state, &m_caches);
}

QSize TEvent::printableSize()
{
    // Only preview pages take the printer's printable size; otherwise an empty QSize is passed.
    return m_state.view.previewMode ? m_platform.printableSize() : QSize();
}

void TEvent::drawPicturePage(int viewMode,
                             void (*draw)(QPainter&, QSize, PageInputs&, PageGeometry&))
{
    const PagePlacement placement = PagePlacementFor(viewMode, m_state.settings, m_state.view.previewMode,
                                                     m_scrollBox->viewport()->size(), printableSize());
    // A window shrunk to nothing still gets a (one-pixel) page.
    QImage page(CapPageSize(placement.size).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&page);
    PageInputs in = pageInputs();
    draw(painter, page.size(), in, m_state.geometry);
    // The painter must end before the image is moved into the paint box.
    painter.end();
    m_paintBox->showImage(std::move(page));
}

void TEvent::DrawYearPage()
{
    // The member forwards to the free function of the same name, which is qualified so the member
    // does not call itself.
    drawPicturePage(YearView, &almarin::DrawYearPage);
}

void TEvent::DrawMonthPage()
{
    drawPicturePage(MonthView, &almarin::DrawMonthPage);
}

void TEvent::DrawDayPage()
{
    const QSize scrollBox = m_scrollBox->viewport()->size();
    const PagePlacement placement =
        PagePlacementFor(DayView, m_state.settings, m_state.view.previewMode, scrollBox, printableSize());
    // The Day page is laid out once here and then painted area by area on request, while Year and
    // Month draw one whole picture.
    LayoutDayPage(placement.size, scrollBox.height(), m_state.view, m_state.geometry);
    m_paintBox->showPainted(m_state.geometry.pageRect.size(), [this](QPainter& painter, const QRect& area) {
        // Inputs are gathered on each paint, so every area is drawn from the state at that moment.
        PageInputs in = pageInputs();
        DrawDayPageArea(painter, area, in, m_state.geometry);
    });
}

} // namespace almarin
