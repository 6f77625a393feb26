#pragma once
// A wall calendar sheet drawn from the program's state: laid out for its
// paper, its photographs and background read, and painted. The wall
// calendar draws its sheets with it, and the screen pages in the wall
// calendar's page style.

#include "core/pages/pagedraw.h"
#include "wallsheet.h"

#include <QMarginsF>
#include <QPainter>
#include <QSizeF>

namespace almarin {

class PhotoFolder;

struct WallPageChoice {
    int year = 0;
    int month = 0;              // 1..12, 0 for the cover
    bool coverPicture = false;  // the cover is the year's picture alone
};

// Draws the sheet on the painter, whose units are points of `paper` from its
// top-left corner, and gives the sheet as laid out. `folder` is brought up to
// date with the photo folder.
WallSheet DrawWallPage(QPainter& painter, QSizeF paper, const QMarginsF& printerMargins,
                       const WallPageChoice& choice, const PageInputs& in, PhotoFolder& folder);

// The screen pages in the wall calendar's style: the page's pixels are its
// points. They leave the sheet's day cells (or month blocks) in the page
// geometry for the pointer.
void DrawWallYearPage(QPainter& painter, QSize size, PageInputs& in, PageGeometry& geometry);
void DrawWallMonthPage(QPainter& painter, QSize size, PageInputs& in, PageGeometry& geometry);

} // namespace almarin
