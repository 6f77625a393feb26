/*
 * Prints a page source on one landscape sheet: the page is fitted to the device's printable area
 * and redrawn into that rectangle at the device's resolution, with errors coming back as
 * translated text.
 */
#include "printpage.h"

#include "printfit.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

namespace almarin {

QRect DrawFittedPage(QPainter& painter, const PageSource& page, QSize printable, const OutputProgress& progress)
{
    if (page.isNull())
        return {};
    // The target keeps the page's proportions and starts at the painter's origin, the printable
    // area's top left corner.
    const QRect target(QPoint(0, 0), FitToPrintable(page.size, printable));
    DrawPageInto(painter, page, QRectF(target), progress);
    return target;
}

QString PrintPageImage(QPagedPaintDevice& device, const PageSource& page, const OutputProgress& progress)
{
    if (page.isNull())
        return QCoreApplication::translate("PrintPage", "There is no page to print.");
    // Turned before the painter begins, so the first sheet and the width and height read below are
    // already landscape.
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        return QCoreApplication::translate("PrintPage", "The printer could not start the document.");
    // The printable area in device pixels, in the landscape orientation.
    DrawFittedPage(painter, page, QSize(device.width(), device.height()), progress);
    if (!painter.end())
        return QCoreApplication::translate("PrintPage", "The printer could not finish the document.");
    return {};
}

} // namespace almarin
