#pragma once
// The page image in the scroll box. It shows either a ready picture (the Year
// and Month pages) or paints on demand only the part that is exposed (the Day
// page, which may be far taller than any picture should be). The preview
// shows the page zoomed; the page itself keeps its size, and the pointer's
// positions are told in page pixels.

#include <QImage>
#include <QWidget>

#include <functional>

namespace almarin {

class PageView : public QWidget {
    Q_OBJECT
public:
    using PaintFunction = std::function<void(QPainter&, const QRect& area)>;

    explicit PageView(QWidget* parent = nullptr);

    void showImage(QImage image);
    void showPainted(QSize size, PaintFunction paint);

    // The ready picture; null while the page is painted on demand.
    const QImage& image() const { return m_image; }
    // The page's size in page pixels; the view is this size times the zoom.
    QSize pageSize() const { return m_pageSize; }
    // Draws the page's `area` (page coordinates) with the painter.
    void paintArea(QPainter& painter, const QRect& area) const;

    // Screen pixels a page pixel: 1 shows the page at its own size.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // Page and view coordinates.
    QRect toView(const QRect& pageArea) const;
    QPoint toPage(QPointF viewPosition) const;
    // Paints a part of the page (page coordinates) again.
    void updatePage(const QRect& pageArea);

Q_SIGNALS:
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitToZoom();

    QImage m_image;
    QImage m_scaled;  // the picture made smaller for a zoom below 1, when needed
    PaintFunction m_paint;
    QSize m_pageSize;
    double m_zoom = 1.0;
};

} // namespace almarin
