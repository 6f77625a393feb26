#pragma once
// What the main window's page shows on the screen: the regions painted anew,
// the pixels on the window's backing store, and a window sized so that the
// scroll box shows exactly a given area.

#include "ui/mainwindow/pageview.h"
#include "program.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>

namespace almarin::test {

// Collects the regions of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    QRegion painted;

    // Lets pending paints happen, then forgets them.
    void settle()
    {
        QTest::qWait(50);
        QCoreApplication::processEvents();
        painted = QRegion();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Shows the main window sized so that the scroll box's viewport is `viewport`.
inline void ShowWithViewport(Program& p, QSize viewport)
{
    p.show(QSize(1000, 700));
    QWidget* box = p.mainWindow->scrollBox()->viewport();
    const QSize grow = viewport - box->size();
    p.mainWindow->resize(p.mainWindow->size() + grow);
    QTRY_COMPARE(box->size(), viewport);
    QCoreApplication::processEvents();
}

// The part `area` (page coordinates) of the page as it stands on the window's
// backing store: what the user sees, not a fresh drawing.
inline QImage OnScreen(Program& p, const QRect& area)
{
    PageView* page = p.mainWindow->pageView();
    const QPoint at = page->mapTo(p.mainWindow, area.topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(p.mainWindow->winId(), at.x(), at.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same part drawn afresh, as a full redraw draws it.
inline QImage Redrawn(Program& p, const QRect& area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    p.mainWindow->pageView()->paintArea(painter, area);
    return image;
}

// Pixels of exactly this colour in the image.
inline int CountPixels(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color.rgb() ? 1 : 0;
    return count;
}

} // namespace almarin::test
