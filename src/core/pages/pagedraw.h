#pragma once
// The three calendar pages. Each draws with a QPainter into a page of a given
// size from the state it reads, and leaves the page geometry behind for the
// pointer and the search. No widget is involved.

#include "pagegeometry.h"

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

namespace almarin {

class PersonList;
struct PageCaches;
struct Backgrounds;
struct HolidayList;
struct Settings;
struct Texts;
struct ViewState;

struct PageInputs {
    const PersonList& persons;
    ViewState& view;  // the pages set the first weekday column and the leap flag
    const Settings& settings;
    const Texts& texts;
    const HolidayList& holidays;
    const Backgrounds& backgrounds;
    QString photoFolder;  // no trailing "/"
    PageCaches* caches = nullptr;  // none: nothing is kept, and no photos are drawn
};

// The twelve months of the shown year in the layout of the settings.
void DrawYearPage(QPainter& painter, QSize size, PageInputs& in, PageGeometry& geometry);

// The shown month as a grid of day cells with names and photographs.
void DrawMonthPage(QPainter& painter, QSize size, PageInputs& in, PageGeometry& geometry);

// The Day page lists the visible persons a row each; it can be far taller
// than the screen, so it is laid out first and then drawn a part at a time.
// `size` is the page's size before its height follows the rows; the page is
// never lower than `minimumHeight`.
void LayoutDayPage(QSize size, int minimumHeight, const ViewState& view, PageGeometry& geometry);
// Draws the part `area` of the laid-out Day page (page coordinates).
void DrawDayPageArea(QPainter& painter, const QRect& area, PageInputs& in, const PageGeometry& geometry);
// The text of a Day page row: the birth date, three blanks, the name.
QString DayRowText(const PageInputs& in, int person);
// What comes before the name in it.
QString DayRowLead(const PageInputs& in, int person);

} // namespace almarin
