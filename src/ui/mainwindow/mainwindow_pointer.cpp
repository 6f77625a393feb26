// The pointer on the page: dragging scrolls the page, a click on the Day page
// picks the current person, a double-click opens the month of the Year page,
// the day of the Month page, or the person of the Day page for editing.

#include "mainwindow.h"

#include "core/pages/hittest.h"
#include "pageview.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>

namespace almarin {

namespace {

// The picker's date from day, month and year texts, composed and read back in
// the language's date format as the date field shows dates. A format whose
// order cannot be composed or read back gives `direct`, the date meant.
QDate PickerDateOf(const QString& day, const QString& month, const QString& year, const DateFormat& format,
                   QDate direct)
{
    const QString text = ComposeDateText(day, month, year, format);
    if (!text.isEmpty()) {
        const QDate read = ParseDateText(text, format);
        if (read.isValid() && read != BaseDate)
            return read;
    }
    return direct;
}

void ScrollBy(QScrollBar* bar, int direction)
{
    if (direction != 0)
        bar->setValue(bar->value() + direction * bar->singleStep());
}

} // namespace

void MainWindow::connectPointer()
{
    connect(m_pageView, &PageView::mousePressed, this, &MainWindow::startDrag);
    connect(m_pageView, &PageView::mouseMoved, this, &MainWindow::dragTo);
    connect(m_pageView, &PageView::mouseReleased, this, &MainWindow::endDrag);
    connect(m_pageView, &PageView::clicked, this, &MainWindow::selectClickedPerson);
    connect(m_pageView, &PageView::doubleClicked, this, &MainWindow::openDoubleClicked);
}

void MainWindow::startDrag(Qt::MouseButton button, QPoint position)
{
    if (button != Qt::LeftButton)
        return;
    PointerState& p = m_state.pointer;
    p.dragging = true;
    p.dragX = position.x();
    p.dragY = position.y();
}

void MainWindow::dragTo(QPoint position)
{
    PointerState& p = m_state.pointer;
    if (!p.dragging)
        return;
    // One step of each scroll bar per move, whatever the distance; the scroll
    // bars keep to their range.
    const QPoint step = DragStep(p, position);
    ScrollBy(m_scrollBox->horizontalScrollBar(), step.x());
    ScrollBy(m_scrollBox->verticalScrollBar(), step.y());
}

void MainWindow::endDrag(Qt::MouseButton button, QPoint)
{
    if (button == Qt::LeftButton)
        m_state.pointer.dragging = false;
}

void MainWindow::selectClickedPerson()
{
    PointerState& p = m_state.pointer;
    if (!p.dragging)
        return;
    p.dragging = false;
    ViewState& v = m_state.view;
    if (v.viewMode != DayView)
        return;
    const int person = HitRow(m_state.geometry, v, QPoint(p.dragX, p.dragY));
    if (person < 0)
        return;
    v.selectedPerson = person;
    moveHighlight();
}

void MainWindow::openDoubleClicked()
{
    PointerState& p = m_state.pointer;
    if (!p.dragging)
        return;
    p.dragging = false;
    const QPoint at(p.dragX, p.dragY);
    ViewState& v = m_state.view;
    const DateFormat& format = m_state.texts.dateFormat;
    const QDate picker = v.pickerDate;

    switch (v.viewMode) {
    case YearView: {
        const int month = HitMonth(m_state.geometry, m_state.settings, at);
        if (month == 0)
            return;
        v.viewMode = MonthView;
        v.rangeView = MonthPersons;
        v.shownMonth = month;
        v.pickerDate = PickerDateOf(QStringLiteral("01"), QString::number(month), picker.toString(u"yyyy"), format,
                                    QDate(picker.year(), month, 1));
        showDateField();
        DecodePickerDate(v);
        computeVisibleRange();
        drawMonthPage();
        break;
    }
    case MonthView: {
        const int day = HitDay(m_state.geometry, v, m_state.settings, at);
        if (day == 0)
            return;
        v.shownDay = day;
        v.viewMode = DayView;
        v.rangeView = DayPersons;
        v.pickerDate = PickerDateOf(QString::number(day), picker.toString(u"MM"), picker.toString(u"yyyy"), format,
                                    QDate(picker.year(), picker.month(), day));
        showDateField();
        // The shown year stays: the Month page is of the picker's year.
        v.shownDay = v.pickerDate.day();
        v.shownMonth = v.pickerDate.month();
        computeVisibleRange();
        drawDayPage();
        break;
    }
    case DayView:
        // The click before the double-click made the row's person current.
        if (HitRow(m_state.geometry, v, at) >= 0)
            m_actions.value(QStringLiteral("ActionEdit1"))->trigger();
        break;
    default:
        break;
    }
}

void MainWindow::moveHighlight()
{
    ViewState& v = m_state.view;
    if (v.selectedPerson == v.selectedPerson2)
        return;
    // The Day page is painted on demand in full wherever it is exposed: the
    // two rows are painted again whole, photo column and background included,
    // so they come out exactly as a full redraw would draw them.
    const QRect left = DayRowRect(m_state.geometry, v, v.selectedPerson2);
    v.selectedPerson2 = v.selectedPerson;
    m_pageView->updatePage(left);
    m_pageView->updatePage(DayRowRect(m_state.geometry, v, v.selectedPerson2));
}

} // namespace almarin
