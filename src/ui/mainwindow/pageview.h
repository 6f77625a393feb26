#pragma once
// The page image in the scroll box. It shows either a ready picture (the Year
// and Month pages) or paints on demand only the part that is exposed (the Day
// page, which may be far taller than any picture should be).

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
    // Draws the page's `area` (page coordinates) with the painter.
    void paintArea(QPainter& painter, const QRect& area) const;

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
    QImage m_image;
    PaintFunction m_paint;
};

} // namespace almarin
