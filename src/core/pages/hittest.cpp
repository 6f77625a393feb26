#include "hittest.h"

#include "layouts.h"
#include "pagegeometry.h"
#include "viewstate.h"
#include "core/settings/settings.h"

namespace almarin {

namespace {

// A point the page can answer for: on the page, with cells of some size.
bool OnPage(const PageGeometry& g, QPoint point)
{
    return g.cellHeight > 0 && g.cellWidth > 0 && g.pageRect.contains(point);
}

// The day or month of the wall-style cell under the point; 0 outside them.
int WallCellAt(const PageGeometry& g, QPoint point)
{
    for (const auto& [rect, number] : g.wallCells)
        if (rect.contains(point))
            return number;
    return 0;
}

} // namespace

int HitMonth(const PageGeometry& g, const Settings& s, QPoint point)
{
    if (!g.wallCells.isEmpty())
        return WallCellAt(g, point);
    if (!OnPage(g, point))
        return 0;
    const int row = point.y() / g.cellHeight;
    const int col = point.x() / g.cellWidth;
    const int style = s.pageOrientation == 0 ? s.landscapeStyle : s.portraitStyle;
    return LayoutMonthAt(s.pageOrientation, style, row + 1, col + 1);
}

int HitDay(const PageGeometry& g, const ViewState& v, const Settings& s, QPoint point)
{
    if (!g.wallCells.isEmpty())
        return WallCellAt(g, point);
    if (!OnPage(g, point))
        return 0;
    const int h = g.cellHeight;
    int week = 0;
    int weekday = 0;
    if (s.weekOrientation == 0) {
        // A week's numbers stand half a cell below the top of its row.
        week = (point.y() + h / 2) / h - 1;
        weekday = point.x() / g.cellWidth;
    } else {
        // Column 0 holds the weekday heads; week w stands in column w + 1.
        week = point.x() / g.cellWidth - 1;
        weekday = point.y() / h;
    }
    // The strips right of and below the grid belong to no cell.
    if (week < 0 || week > 5 || weekday > 6)
        return 0;
    const int idx = week * 7 + weekday;
    const int days = DaysInMonthOf(v, v.shownYear, v.shownMonth);
    if (!CellHoldsDay(idx, v.firstWeekdayColumn, days))
        return 0;
    return idx - v.firstWeekdayColumn + 1;
}

int HitRow(const PageGeometry& g, const ViewState& v, QPoint point)
{
    if (g.cellHeight <= 0 || !g.pageRect.contains(point))
        return -1;
    return PersonAtRow(v, point.y() / g.cellHeight);
}

QRect DayRowRect(const PageGeometry& g, const ViewState& v, int person)
{
    const int row = RowOfPerson(v, person);
    if (row < 0 || g.cellHeight <= 0)
        return {};
    const qint64 top = qint64(row) * g.cellHeight;
    if (top > g.pageRect.bottom())
        return {};
    return QRect(0, int(top), g.pageRect.width(), g.cellHeight) & g.pageRect;
}

QPoint DragStep(PointerState& pointer, QPoint position)
{
    const auto sign = [](int from, int to) { return to > from ? 1 : (to < from ? -1 : 0); };
    const QPoint step(sign(pointer.dragX, position.x()), sign(pointer.dragY, position.y()));
    pointer.dragX = position.x();
    pointer.dragY = position.y();
    return step;
}

} // namespace almarin
