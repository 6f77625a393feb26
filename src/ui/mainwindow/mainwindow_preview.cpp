// The preview's zoom: the printer-sized page fits the window when the preview
// starts; zoom in, zoom out and 1:1 from the preview's tool bar, with Ctrl and
// plus, minus or 0, or with Ctrl and the mouse wheel. Only the view is zoomed:
// the page keeps its size for saving and printing.

#include "mainwindow.h"

#include "pageview.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace almarin {

namespace {

// Each zoom step multiplies or divides by this factor, so 1.0 becomes 1.25, then 1.5625.
constexpr double ZoomStep = 1.25;
// Together with MaxZoom, this bounds every zoom set through fitZoom or setZoom.
constexpr double MinZoom = 0.05;
constexpr double MaxZoom = 8.0;

} // namespace

// The zoom actions are created disabled until the preview shows them. Each action is added to the
// window too, so its window-wide shortcut works. Each is stored under its object name so action()
// can find it.
void MainWindow::buildPreviewBar()
{
    m_previewBar = new QToolBar(this);
    m_previewBar->setObjectName(QStringLiteral("PreviewBar1"));
    m_previewBar->setMovable(false);
    m_previewBar->setFloatable(false);
    m_previewBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_previewBar->setContextMenuPolicy(Qt::PreventContextMenu);
    // On a row of its own under the main tool bar, which fills its row.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_previewBar);

    const struct {
        const char* name;
        QList<QKeySequence> keys;
        void (MainWindow::*handler)();
    } rows[] = {
        {"ActionZoomFit1", {}, &MainWindow::zoomToFit},
        {"ActionZoomOut1", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &MainWindow::zoomOut},
        {"ActionZoomIn1", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &MainWindow::zoomIn},
        {"ActionZoom100", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &MainWindow::zoomActualSize},
    };
    for (const auto& row : rows) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(row.name));
        action->setShortcuts(row.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, row.handler);
        addAction(action);
        m_previewBar->addAction(action);
        m_actions.insert(action->objectName(), action);
    }
    m_previewBar->hide();
    showPreviewTexts();
}

// The tool tip adds the first shortcut in native text, for example "Zoom out (Ctrl+-)". Fit has no
// shortcut and shows its text alone.
void MainWindow::showPreviewTexts()
{
    const Texts::PageTools& t = m_state.texts.pageTools;
    const std::pair<const char*, const QString*> captions[] = {
        {"ActionZoomFit1", &t.zoomFit}, {"ActionZoomOut1", &t.zoomOut},
        {"ActionZoomIn1", &t.zoomIn},   {"ActionZoom100", &t.zoomActual}};
    for (const auto& [name, text] : captions)
        if (QAction* a = action(QLatin1String(name))) {
            a->setText(*text);
            a->setToolTip(a->shortcut().isEmpty()
                              ? *text
                              : QStringLiteral("%1 (%2)").arg(*text, a->shortcut().toString(QKeySequence::NativeText)));
        }
}

// Showing or hiding the preview both return to fit mode, so every preview starts fitted.
void MainWindow::showPreviewBar(bool shown)
{
    m_zoomToFit = true;
    for (const char* name : {"ActionZoomFit1", "ActionZoomOut1", "ActionZoomIn1", "ActionZoom100"})
        if (QAction* a = action(QLatin1String(name)))
            a->setEnabled(shown);
    if (shown)
        showPreviewTexts();
    m_previewBar->setVisible(shown);
}

// The largest zoom at which the page fits the viewport without scroll bars, clamped. For example,
// a 1600 by 2400 page in 800 by 600 gives min(0.5, 0.25) = 0.25. An empty page or viewport gives
// 1.0.
double MainWindow::fitZoom() const
{
    QSize page = m_pageView->pageSize();
    // A long Day page fits a sheet of rows, as it is printed, not all of them.
    const int sheet = DayRowsPerScreen * m_state.geometry.cellHeight;
    if (m_state.view.viewMode == DayView && sheet > 0)
        page.setHeight(std::min(page.height(), sheet));
    const QSize room = m_scrollBox->maximumViewportSize();
    if (page.isEmpty() || room.isEmpty())
        return 1.0;
    return std::clamp(std::min(double(room.width()) / page.width(), double(room.height()) / page.height()), MinZoom,
                      MaxZoom);
}

// Outside the preview, the page is always shown 1:1. In the preview, it is refitted only in fit
// mode; otherwise the user's zoom stays.
void MainWindow::applyZoom()
{
    if (!m_state.view.previewMode)
        m_pageView->setZoom(1.0);
    else if (m_zoomToFit)
        m_pageView->setZoom(fitZoom());
}

// Keeps the page point under the anchor in place. At zoom 1, scroll 100 and anchor x 200, the page
// point is 300; at zoom 2, the scroll becomes 600 - 200 = 400. The scroll bars clamp values
// outside their range.
void MainWindow::setZoom(double zoom, QPointF anchor)
{
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    QScrollBar* across = m_scrollBox->horizontalScrollBar();
    QScrollBar* down = m_scrollBox->verticalScrollBar();
    // The page's point under the anchor (viewport coordinates) stays there.
    const double before = m_pageView->zoom();
    const QPointF onPage = (anchor + QPointF(across->value(), down->value())) / before;
    m_pageView->setZoom(zoom);
    across->setValue(int(std::lround(onPage.x() * zoom - anchor.x())));
    down->setValue(int(std::lround(onPage.y() * zoom - anchor.y())));
}

// Zooming in, out or to 1:1 leaves fit mode and zooms about the viewport's centre.
void MainWindow::zoomIn()
{
    if (!m_state.view.previewMode)
        return;
    m_zoomToFit = false;
    setZoom(m_pageView->zoom() * ZoomStep, QRectF(m_scrollBox->viewport()->rect()).center());
}

void MainWindow::zoomOut()
{
    if (!m_state.view.previewMode)
        return;
    m_zoomToFit = false;
    setZoom(m_pageView->zoom() / ZoomStep, QRectF(m_scrollBox->viewport()->rect()).center());
}

void MainWindow::zoomActualSize()
{
    if (!m_state.view.previewMode)
        return;
    m_zoomToFit = false;
    setZoom(1.0, QRectF(m_scrollBox->viewport()->rect()).center());
}

// With the anchor at the viewport's origin, the scroll values scale with the zoom.
void MainWindow::zoomToFit()
{
    if (!m_state.view.previewMode)
        return;
    m_zoomToFit = true;
    setZoom(fitZoom(), QPointF());
}

// Consumes every Ctrl wheel event in the preview, including one with no vertical turn. Each 120
// units is one step: 120 multiplies by 1.25, and -240 divides by 1.5625.
bool MainWindow::wheelZoom(QWheelEvent* event)
{
    if (!m_state.view.previewMode || !(event->modifiers() & Qt::ControlModifier))
        return false;
    const int notches = event->angleDelta().y();
    if (notches != 0) {
        m_zoomToFit = false;
        setZoom(m_pageView->zoom() * std::pow(ZoomStep, notches / 120.0), event->position());
    }
    return true;
}

} // namespace almarin
