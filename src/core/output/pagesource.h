#pragma once
// A calendar page as the output sees it: its size in page pixels and a way to
// draw any part of it with any painter. Saving and printing draw the page
// anew at the device's own resolution rather than enlarging the picture on
// the screen; the Day page, which can be far taller than a picture should be,
// is drawn a band at a time.

#include "core/pages/pagedraw.h"
#include "core/pages/pagegeometry.h"

#include <QImage>
#include <QRectF>
#include <QSize>

#include <functional>

namespace almarin {

// Told how far a long output has come: `done` of `total` steps.
using OutputProgress = std::function<void(qint64 done, qint64 total)>;

struct PageSource {
    QSize size;  // the page image's size in pixels
    // Draws the part `area` of the page (page coordinates; the painter's
    // transform maps them to the device).
    std::function<void(QPainter& painter, const QRect& area)> draw;
    // Pages drawn in parts go out in bands of this height; 0 draws the page
    // whole.
    int bandHeight = 0;
    // A long page splits into PDF pages of this height (0: one PDF page).
    int sheetHeight = 0;
    // The page as shown, when it is a ready picture: saving a picture writes
    // it as it is.
    QImage ready;

    bool isNull() const { return size.isEmpty() || !draw; }
};

// The page of `viewMode` as it was last laid out in `shown`: the Year and
// Month pages of `shown.pageRect`'s size, the Day page with its rows.
// `ready` is the picture on the screen, if any.
PageSource PageSourceFor(int viewMode, const PageInputs& in, const PageGeometry& shown, QImage ready = {});

// Draws the page's rows from `top` on, `height` of them (-1: to the page's
// end), scaled onto `target` (device coordinates), band by band, telling
// `progress` after each band.
void DrawPageInto(QPainter& painter, const PageSource& page, const QRectF& target,
                  const OutputProgress& progress = {}, int top = 0, int height = -1);

// How many bands DrawPageInto draws for those rows.
qint64 PageBandCount(const PageSource& page, int top = 0, int height = -1);

// The proposed file name of a saved page: "Year.bmp", "Month.bmp",
// "Day.bmp"; empty for any other view.
QString ProposedPageFileName(int viewMode);

} // namespace almarin
