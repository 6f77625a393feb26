#include "pagesource.h"

#include "wallpage.h"

#include "core/pages/viewstate.h"
#include "core/settings/settings.h"

#include <algorithm>

namespace almarin {

namespace {

// Bands of the Day page: about this many pixels, whole rows.
constexpr int BandPixels = 1024;

} // namespace

PageSource PageSourceFor(int viewMode, const PageInputs& in, const PageGeometry& shown, QImage ready)
{
    PageSource page;
    page.size = shown.pageRect.size();
    if (page.size.isEmpty())
        return {};
    // The draws keep their own geometry: the window's stays as the screen
    // left it, whatever is drawn meanwhile.
    switch (viewMode) {
    case YearView:
    case MonthView: {
        const bool wall = in.settings.pageStyle == PageWallCalendar;
        const auto drawWhole = viewMode == YearView ? (wall ? &DrawWallYearPage : &DrawYearPage)
                                                    : (wall ? &DrawWallMonthPage : &DrawMonthPage);
        page.draw = [in = PageInputs(in), drawWhole, size = page.size](QPainter& painter, const QRect&) mutable {
            PageGeometry scratch;
            drawWhole(painter, size, in, scratch);
        };
        break;
    }
    case DayView: {
        page.draw = [in = PageInputs(in), geometry = shown](QPainter& painter, const QRect& area) mutable {
            DrawDayPageArea(painter, area, in, geometry);
        };
        const int row = std::max(1, shown.cellHeight);
        page.bandHeight = std::max(1, BandPixels / row) * row;
        // A sheet holds as many rows as one screen. A page with no room for
        // a row below the first sheet (the screen's height is seldom a whole
        // number of rows) is one sheet, not one and a blank strip.
        page.sheetHeight = shown.cellHeight > 0 ? DayRowsPerScreen * shown.cellHeight : 0;
        if (page.sheetHeight + shown.cellHeight > page.size.height())
            page.sheetHeight = 0;
        break;
    }
    default:
        return {};
    }
    if (ready.size() == page.size)
        page.ready = std::move(ready);
    return page;
}

namespace {

int RowsToDraw(const PageSource& page, int top, int height)
{
    const int rest = page.size.height() - top;
    return height < 0 ? rest : std::min(height, rest);
}

} // namespace

qint64 PageBandCount(const PageSource& page, int top, int height)
{
    const int rows = RowsToDraw(page, top, height);
    if (page.isNull() || rows <= 0)
        return 0;
    const int band = page.bandHeight > 0 ? page.bandHeight : rows;
    return (qint64(rows) + band - 1) / band;
}

void DrawPageInto(QPainter& painter, const PageSource& page, const QRectF& target, const OutputProgress& progress,
                  int top, int height)
{
    const int rows = RowsToDraw(page, top, height);
    if (page.isNull() || target.isEmpty() || rows <= 0)
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / page.size.width(), target.height() / rows);
    painter.translate(0, -top);
    const int band = page.bandHeight > 0 ? page.bandHeight : rows;
    const qint64 bands = PageBandCount(page, top, height);
    for (qint64 k = 0; k < bands; ++k) {
        const int from = top + int(k * band);
        page.draw(painter, QRect(0, from, page.size.width(), std::min(band, top + rows - from)));
        if (progress)
            progress(k + 1, bands);
    }
    painter.restore();
}

QString ProposedPageFileName(int viewMode)
{
    switch (viewMode) {
    case YearView: return QStringLiteral("Year.bmp");
    case MonthView: return QStringLiteral("Month.bmp");
    case DayView: return QStringLiteral("Day.bmp");
    default: return {};
    }
}

} // namespace almarin
