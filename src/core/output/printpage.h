#pragma once
// Printing the page on one sheet: fitted to the printable area as the print
// fitting says, in its top left corner, drawn anew at the printer's own
// resolution.

#include "pagesource.h"

#include <QRect>
#include <QString>

class QPagedPaintDevice;

namespace almarin {

// Draws the page fitted into the printable area `printable` (device pixels,
// the painter's origin at its top left corner) and returns the rectangle it
// took.
QRect DrawFittedPage(QPainter& painter, const PageSource& page, QSize printable,
                     const OutputProgress& progress = {});

// Prints the page on one landscape sheet of the device (a printer, or a PDF
// writer): turns the paper, begins the document, draws the page fitted and
// ends the document, also when drawing failed. Returns the error, or nothing.
QString PrintPageImage(QPagedPaintDevice& device, const PageSource& page, const OutputProgress& progress = {});

} // namespace almarin
