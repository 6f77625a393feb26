#pragma once
// Page sizes and the geometry the last drawn page leaves behind for the pointer
// hit tests and the search.

#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>

namespace almarin {

struct Settings;

struct PageGeometry {
    QRect pageRect;
    int cellHeight = 0;
    int cellWidth = 0;
    int gridRows = 3;  // the Year page's layout grid
    int gridCols = 4;
    // A page drawn in the wall calendar's style: its day cells (Month page)
    // or month blocks (Year page) with their day or month, for the pointer.
    // Empty for the classic pages, which the arithmetic above answers for.
    QList<QPair<QRect, int>> wallCells;
};

// How the page image sits in the scroll box.
enum class PageAlignment { FillScrollBox, None, Top };

struct PagePlacement {
    QSize size;
    PageAlignment alignment = PageAlignment::None;
};

// The page image's size before the Day page adapts its height. `scrollBox` is
// the scroll box's visible area, `printable` the printer's printable area in
// its current orientation (used in preview).
PagePlacement PagePlacementFor(int viewMode, const Settings& settings, bool preview, QSize scrollBox,
                               QSize printable);

// A page picture is never larger than this many pixels; a larger size is
// scaled down keeping its proportions.
inline constexpr qint64 MaxPagePixels = qint64(64) << 20;
QSize CapPageSize(QSize size);

// Rows of the Day page that fit one screen.
inline constexpr int DayRowsPerScreen = 15;

// The Day page's row height and full height for `rows` rows; never lower than
// the scroll box.
int DayRowHeight(QSize pageSize);
int DayPageHeight(int rowHeight, int rows, int scrollBoxHeight);

} // namespace almarin
