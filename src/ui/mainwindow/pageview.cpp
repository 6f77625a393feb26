/*
 * Shows one page either as a stored picture or through a paint function that is asked only for the
 * exposed part, at a zoom that sizes the widget without changing page coordinates. showImage,
 * showPainted and setZoom each reset the cached smaller picture and call fitToZoom, which fixes
 * the widget to the page size times the zoom. paintEvent maps exposed view rectangles back to page
 * rectangles for paintArea, and the mouse handlers report page pixels through toPage.
 */
#include "pageview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace almarin {

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    // The widget paints every exposed pixel itself, so each paint path below fills its area, using
    // white where there is nothing to show.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::showImage(QImage image)
{
    m_paint = nullptr;
    m_image = std::move(image);
    m_scaled = QImage();
    m_pageSize = m_image.size();
    fitToZoom();
    update();
}

void PageView::showPainted(QSize size, PaintFunction paint)
{
    m_image = QImage();
    m_scaled = QImage();
    m_paint = std::move(paint);
    // setFixedSize takes nothing above QWIDGETSIZE_MAX, so a very tall Day page is cut to that
    // height.
    m_pageSize = size.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    fitToZoom();
    update();
}

void PageView::setZoom(double zoom)
{
    if (zoom <= 0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    m_scaled = QImage();
    fitToZoom();
    update();
}

void PageView::fitToZoom()
{
    if (m_zoom == 1.0) {
        setFixedSize(m_pageSize);
        return;
    }
    // At least a pixel; the page's last pixels partly shown rather than cut.
    const auto scaled = [this](int length) {
        // The small subtraction keeps a product that rounding puts a hair above a whole number
        // from gaining a pixel; 1001 pixels at zoom 0.5 gives 501.
        return int(std::clamp<double>(std::ceil(length * m_zoom - 1e-6), length > 0 ? 1 : 0, QWIDGETSIZE_MAX));
    };
    setFixedSize(scaled(m_pageSize.width()), scaled(m_pageSize.height()));
}

QRect PageView::toView(const QRect& pageArea) const
{
    if (m_zoom == 1.0)
        return pageArea;
    const QRectF area(pageArea);
    return QRectF(area.topLeft() * m_zoom, area.size() * m_zoom).toAlignedRect();
}

QPoint PageView::toPage(QPointF viewPosition) const
{
    if (m_zoom == 1.0)
        return viewPosition.toPoint();
    // floor rather than truncation, so at zoom 2 a drag left of the page at x -1 maps to -1 and
    // not 0.
    return QPoint(int(std::floor(viewPosition.x() / m_zoom)), int(std::floor(viewPosition.y() / m_zoom)));
}

void PageView::updatePage(const QRect& pageArea)
{
    update(toView(pageArea));
}

void PageView::paintArea(QPainter& painter, const QRect& area) const
{
    if (m_paint)
        m_paint(painter, area);
    else if (!m_image.isNull())
        painter.drawImage(area.topLeft(), m_image, area);
    else
        painter.fillRect(area, Qt::white);
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_zoom == 1.0) {
        for (const QRect& area : event->region())
            paintArea(painter, area);
        return;
    }
    painter.fillRect(event->rect(), Qt::white);
    // A smaller picture is made once, smoothly, so that its texts stay
    // readable; a larger one shows its pixels.
    if (!m_image.isNull() && m_zoom < 1.0) {
        if (m_scaled.isNull())
            m_scaled = m_image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const QRect& area : event->region())
            painter.drawImage(area.topLeft(), m_scaled, area);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1.0);
    painter.scale(m_zoom, m_zoom);
    const QRect page(QPoint(0, 0), m_pageSize);
    for (const QRect& area : event->region()) {
        // The view rectangle is divided by the zoom, widened to whole page pixels and cut to the
        // page, so the paint function is never asked for area outside it.
        const QRect shown = QRectF(QPointF(area.topLeft()) / m_zoom, QSizeF(area.size()) / m_zoom).toAlignedRect() & page;
        if (!shown.isEmpty())
            paintArea(painter, shown);
    }
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT mousePressed(event->button(), toPage(event->position()));
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved(toPage(event->position()));
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click arrives before the button is reported up, as the page's
    // handlers expect.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    Q_EMIT mouseReleased(event->button(), toPage(event->position()));
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click arrives in place of the second press, so the press is reported again before
    // the double click.
    Q_EMIT mousePressed(event->button(), toPage(event->position()));
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

} // namespace almarin
