#pragma once
// The pointer on the page: which month, day or person row lies under a point
// of the page drawn last, found from the geometry that page left behind by
// the same arithmetic the page was laid out with.

#include <QPoint>
#include <QRect>

namespace almarin {

struct PageGeometry;
struct Settings;
struct ViewState;

// The pointer between a left press on the page and the click, double-click
// or release that consumes it.
struct PointerState {
    bool dragging = false;
    int dragX = 0;  // where the button went down, then where the pointer last moved
    int dragY = 0;
};

// The month (1..12) of the Year page block under the point; 0 for an empty
// layout cell or a point outside the layout's grid.
int HitMonth(const PageGeometry& geometry, const Settings& settings, QPoint point);

// The day of the shown month in the Month page cell under the point; 0 for a
// cell without a day, the weekday heads and the strips right of and below the
// grid.
int HitDay(const PageGeometry& geometry, const ViewState& view, const Settings& settings, QPoint point);

// The person (an index into the person list) whose Day page row lies under the
// point; -1 below the last row or when the page lists nobody.
int HitRow(const PageGeometry& geometry, const ViewState& view, QPoint point);

// The Day page row of a person, across the whole page, photo column included;
// empty when the person has no row.
QRect DayRowRect(const PageGeometry& geometry, const ViewState& view, int person);

// One pointer move while dragging: the way to scroll on each axis (-1, 0 or
// 1, following the pointer), and the drag point moves on to `position`.
QPoint DragStep(PointerState& pointer, QPoint position);

} // namespace almarin
