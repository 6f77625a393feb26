#include "pageview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace almarin {

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::showImage(QImage image)
{
    m_paint = nullptr;
    m_image = std::move(image);
    setFixedSize(m_image.size());
    update();
}

void PageView::showPainted(QSize size, PaintFunction paint)
{
    m_image = QImage();
    m_paint = std::move(paint);
    setFixedSize(size.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    update();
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
    for (const QRect& area : event->region())
        paintArea(painter, area);
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT mousePressed(event->button(), event->position().toPoint());
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved(event->position().toPoint());
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click arrives before the button is reported up, as the page's
    // handlers expect.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    Q_EMIT mouseReleased(event->button(), event->position().toPoint());
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT mousePressed(event->button(), event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

} // namespace almarin
