/*
 * Works out page image sizes: PagePlacementFor picks the size and alignment for each view,
 * CapPageSize shrinks an oversized page, and the Day page helpers give its row height and full
 * height.
 */
#include "pagegeometry.h"

#include "core/settings/settings.h"
#include "viewstate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace almarin {

PagePlacement PagePlacementFor(int viewMode, const Settings& settings, bool preview, QSize scrollBox,
                               QSize printable)
{
    // The printable area with its sides swapped, used for every preview except the landscape Year
    // page.
    const QSize turned(printable.height(), printable.width());
    switch (viewMode) {
    case YearView:
        if (settings.pageOrientation == 0)
            return preview ? PagePlacement{printable, PageAlignment::None}
                           : PagePlacement{scrollBox, PageAlignment::FillScrollBox};
        return preview ? PagePlacement{turned, PageAlignment::None}
                       : PagePlacement{QSize(2 * scrollBox.height(), 2 * scrollBox.width()), PageAlignment::None};
    case MonthView:
        return preview ? PagePlacement{turned, PageAlignment::None}
                       : PagePlacement{scrollBox, PageAlignment::FillScrollBox};
    case DayView:
        return preview ? PagePlacement{turned, PageAlignment::None} : PagePlacement{scrollBox, PageAlignment::Top};
    default:
        return {scrollBox, PageAlignment::FillScrollBox};
    }
}

QSize CapPageSize(QSize size)
{
    // Negative sides count as zero, and the 64-bit product cannot overflow.
    const qint64 pixels = qint64(std::max(0, size.width())) * std::max(0, size.height());
    if (pixels <= MaxPagePixels)
        return size;
    // Both sides shrink by one factor, so the area lands near the cap: 16384×8192 gives a scale of
    // about 0.707, or 11585×5792.
    const double scale = std::sqrt(double(MaxPagePixels) / double(pixels));
    return QSize(int(size.width() * scale), int(size.height() * scale));
}

int DayRowHeight(QSize pageSize)
{
    return pageSize.height() / DayRowsPerScreen;
}

int DayPageHeight(int rowHeight, int rows, int scrollBoxHeight)
{
    // The product is taken in 64 bits, and the result is clamped to the int range.
    const long long tall = static_cast<long long>(rowHeight) * rows;
    const long long height = std::max<long long>(tall, scrollBoxHeight);
    return int(std::min<long long>(height, std::numeric_limits<int>::max()));
}

} // namespace almarin
