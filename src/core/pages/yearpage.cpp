// The Year page: twelve month blocks laid out by the settings' style, with
// weekday heads, day numbers and the names of the month's persons.

#include "core/calendar/holidays.h"
#include "core/texts/texts.h"
#include "birthdays.h"
#include "layouts.h"
#include "pagedraw.h"
#include "pagepainter.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"
#include "core/settings/backgrounds.h"
#include "viewstate.h"
#include "visibletext.h"

#include <climits>

namespace almarin {

namespace {

// Where a month block starts on the page, and the size of one grid row and one grid column inside
// it.
struct Block {
    int left, top, rowHeight, colWidth;
};

// Draws one month: the persons' names first, then the month name, the weekday heads and the day
// numbers. It overwrites the shared view's firstWeekdayColumn and leapFlag for `month`, so after
// the page is drawn they hold the last drawn month's values.
void DrawMonthBlock(PagePainter& pp, PageInputs& in, const PageGeometry& g, const HolidayTable& holidays,
                    const Block& b, int month)
{
    const Settings& s = in.settings;
    ViewState& v = in.view;
    const bool horizontal = s.weekOrientation == 0;
    ComputeFirstWeekdayColumn(v, v.shownYear, month, s.weekStart);
    v.leapFlag = (month == 2 && IsLeapYear(v.shownYear)) ? 1 : 0;
    const int first = v.firstWeekdayColumn;
    const int days = DaysInMonthOf(v, v.shownYear, month);
    const int cellFont = std::min(g.cellHeight, g.cellWidth);

    // The cells in the order the names are listed in.
    const auto forEachCell = [&](auto&& visit) {
        // In the horizontal layout the outer loop walks the seven weekdays and the inner the six
        // weeks, so names are listed weekday by weekday; otherwise week by week. Example: with
        // first = 2, cell 9 (week 1, weekday 2) holds day 9 - 2 + 1 = 8.
        for (int outer = 0; outer < (horizontal ? 7 : 6); ++outer)
            for (int inner = 0; inner < (horizontal ? 6 : 7); ++inner) {
                const int wd = horizontal ? outer : inner;
                const int wk = horizontal ? inner : outer;
                const int idx = wk * 7 + wd;
                if (CellHoldsDay(idx, first, days))
                    visit(wd, wk, idx - first + 1);
            }
    };

    // Birthdays: one column of names, half a row apart, from the block's top on.
    pp.setSize(cellFont / 20);
    pp.applySlot(5);
    const int step = b.rowHeight / 2;
    const int nameTop = b.top + b.rowHeight / 2 + b.rowHeight / 3;
    const int leap = s.birthdays.leapBirthdays;
    // With full cells marked, the names keep to the block (and the page).
    CellFill fill{INT_MAX, 0};
    if (s.birthdays.markFullCells) {
        // Counts all the month's persons first, so FillCell can split them into names that fit
        // between nameTop and the bottom and a count left for the extra line; a zero step gives no
        // room at all.
        int count = 0;
        forEachCell([&](int, int, int day) {
            for (const PersonRun& run : BirthdayRuns(in.persons, v.shownYear, month, day, leap))
                count += run.count;
        });
        const int bottom = std::min(b.top + g.cellHeight, pp.page().bottom() + 1);
        fill = FillCell(count, step > 0 ? (bottom - nameTop) / step : 0, true);
    }
    int k = 0;
    bool done = false;
    forEachCell([&](int, int, int day) {
        // Once a name has stopped the listing, or there is no usable text size, the remaining
        // cells draw nothing.
        if (done || pp.size() <= 0)
            return;
        for (const PersonRun& run : BirthdayRuns(in.persons, v.shownYear, month, day, leap))
            for (int i = run.first; i < run.end(); ++i, ++k) {
                const int y = nameTop + k * step;
                // The names only go down: once one is below the page (or past the
                // room of a full block), so are the rest.
                if ((y > pp.page().bottom() && step > 0) || k >= fill.names) {
                    done = true;
                    return;
                }
                // DrawableRecord keeps a name of any length from costing more than MaxDrawnText
                // units to read and lay out.
                pp.text(b.left + b.colWidth, y, PersonNameView(DrawableRecord(in.persons, i, pp.direction())));
            }
    });
    if (fill.more > 0)
        pp.text(b.left + b.colWidth, nameTop + fill.names * step, MoreNamesText(in.texts.moreNames, fill.more));

    // Text sizes are fractions of the smaller cell side: the month name 1/8, the weekday heads
    // 1/16, the day numbers 1/15, the names 1/20.
    pp.setSize(cellFont / 8);
    pp.applySlot(2);
    pp.text(b.left + b.colWidth, b.top - 5, in.texts.monthNames[size_t(month)]);

    pp.setSize(cellFont / 16);
    for (int c = 0; c < 7; ++c) {
        pp.applySlot(IsWeekendColumn(c, s.weekStart) ? 4 : 3);
        const QString& head = in.texts.dayShortNames[size_t(WeekdayOfColumn(c, s.weekStart))];
        if (horizontal)
            pp.text(b.left + (c + 1) * b.colWidth, b.top + b.rowHeight, head);
        else
            pp.text(b.left + b.colWidth / 2, b.top + (c + 1) * b.rowHeight, head);
    }

    pp.setSize(cellFont / 15);
    forEachCell([&](int wd, int wk, int day) {
        pp.applySlot(DayNumberSlot(wd, s.weekStart, holidays, month, day));
        if (horizontal)
            pp.text(b.left + (wd + 1) * b.colWidth, b.top + (wk + 2) * b.rowHeight, DayNumberText(day));
        else
            pp.text(b.left + (wk + 1) * b.colWidth + b.colWidth / 2, b.top + (wd + 1) * b.rowHeight,
                    DayNumberText(day));
    });
}

} // namespace

// Picks the grid for the page orientation and its style, gives each block its share of the page
// less 5 pixels, then paints the year background (and in collage mode one picture per month
// block), the title and every month block. LayoutMonthAt gives 0 for a grid cell with no month.
void DrawYearPage(QPainter& painter, QSize size, PageInputs& in, PageGeometry& g)
{
    const Settings& s = in.settings;
    const int orientation = s.pageOrientation;
    const int style = orientation == 0 ? s.landscapeStyle : s.portraitStyle;
    SetLayoutGrid(orientation, style, g.gridRows, g.gridCols);

    g.pageRect = QRect(QPoint(0, 0), size);
    painter.fillRect(g.pageRect, Qt::white);
    g.cellHeight = size.height() / g.gridRows - 5;
    g.cellWidth = size.width() / g.gridCols - 5;
    const bool horizontal = s.weekOrientation == 0;
    // Horizontal blocks have a head row plus six week rows (7) and a head column plus seven
    // weekday columns (8); vertical ones have eight rows and seven columns. Example: cellHeight
    // 210 in the horizontal layout gives rows of 30.
    const int rowHeight = horizontal ? g.cellHeight / 7 : g.cellHeight / 8;
    const int colWidth = horizontal ? g.cellWidth / 8 : g.cellWidth / 7;

    PagePainter pp(painter, g.pageRect, g.pageRect, s, in.caches);
    QList<std::pair<PictureFile, QRect>> pictures{{in.backgrounds.pictures[BackgroundYear], g.pageRect}};
    if (s.collage) {
        for (int r = 1; r <= g.gridRows; ++r)
            for (int c = 1; c <= g.gridCols; ++c) {
                const int m = LayoutMonthAt(orientation, style, r, c);
                if (m != 0)
                    pictures.append({in.backgrounds.pictures[size_t(m)],
                                     QRect((c - 1) * g.cellWidth, (r - 1) * g.cellHeight, g.cellWidth + 2,
                                           g.cellHeight + 2)});
            }
    }
    pp.pictures(pictures);

    // titleMode 0 shows the shown year, 1 the settings' text; any other value draws no title.
    if (s.titleMode == 0)
        pp.title(QString::number(in.view.shownYear), 1);
    else if (s.titleMode == 1)
        pp.title(s.titleText, 1);

    // Built once for the shown year and shared by every month block.
    const HolidayTable holidays(in.holidays, in.view.shownYear);
    for (int r = 1; r <= g.gridRows; ++r)
        for (int c = 1; c <= g.gridCols; ++c) {
            const int m = LayoutMonthAt(orientation, style, r, c);
            if (m != 0)
                DrawMonthBlock(pp, in, g, holidays, {(c - 1) * g.cellWidth, (r - 1) * g.cellHeight, rowHeight, colWidth},
                               m);
        }
}

} // namespace almarin
