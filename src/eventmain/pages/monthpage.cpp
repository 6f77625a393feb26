// The Month page: a large grid of day cells with the day numbers, and the
// names and photographs of those born on each day.

#include "common/holidays.h"
#include "flang/texts.h"
#include "eventmain/pages/pagedraw.h"
#include "eventmain/pages/pagepainter.h"
#include "eventmain/persons/personlist.h"
#include "eventmain/persons/personrecord.h"
#include "eventmain/pages/photocache.h"
#include "tune/backgrounds.h"
#include "eventmain/viewstate.h"

#include <array>

namespace almarin {

void DrawMonthPage(QPainter& painter, QSize size, PageInputs& in, PageGeometry& g)
{
    const Settings& s = in.settings;
    ViewState& v = in.view;
    const bool horizontal = s.weekOrientation == 0;
    const int month = v.shownMonth;

    g.pageRect = QRect(QPoint(0, 0), size);
    painter.fillRect(g.pageRect, Qt::white);
    g.cellHeight = size.height() / (horizontal ? 6 : 7) - 5;
    g.cellWidth = size.width() / (horizontal ? 7 : 6) - 5;
    const int iconSide = g.cellHeight / 3;

    PagePainter pp(painter, g.pageRect, g.pageRect, s, in.caches);
    pp.picture(in.backgrounds.pictures[size_t(month)], g.pageRect);
    if (s.titleMode == 0)
        pp.title(in.texts.monthNames[size_t(month)], 2);
    else if (s.titleMode == 1)
        pp.title(s.titleText, 2);

    ComputeFirstWeekdayColumn(v, v.shownYear, month, s.weekStart);
    v.leapFlag = (month == 2 && IsLeapYear(v.shownYear)) ? 1 : 0;
    const int first = v.firstWeekdayColumn;
    const int days = DaysInMonthOf(v, v.shownYear, month);

    pp.setSize(horizontal ? g.cellHeight / 7 : g.cellHeight / 2);
    for (int c = 0; c < 7; ++c) {
        pp.applySlot(IsWeekendColumn(c, s.weekStart) ? 4 : 3);
        const int w = WeekdayOfColumn(c, s.weekStart);
        if (horizontal)
            pp.text(g.cellWidth * c, g.cellHeight / 4, in.texts.dayNames[size_t(w)]);
        else
            pp.text(g.cellWidth / 4, g.cellHeight * c + g.cellHeight / 8, in.texts.dayShortNames[size_t(w)]);
    }

    const HolidayTable holidays(in.holidays);
    // The persons of each day (first index, count), and their photos, all
    // looked up at once.
    std::array<std::pair<int, int>, 32> runs{};
    for (int day = 1; day <= days; ++day)
        runs[size_t(day)] = in.persons.runWithPrefix(MonthDayPrefix(month, day));
    std::array<QList<QImage>, 32> photosOfDay;
    if (s.photoInsert == 0 && in.caches) {
        QStringList files;
        for (int day = 1; day <= days; ++day)
            for (int k = 0; k < runs[size_t(day)].second; ++k)
                files << PhotoFileName(in.photoFolder, PersonName(in.persons.at(runs[size_t(day)].first + k)));
        const QList<QImage> icons = in.caches->photos.icons(files, pp.photoSide(iconSide));
        qsizetype at = 0;
        for (int day = 1; day <= days; ++day) {
            photosOfDay[size_t(day)] = icons.mid(at, runs[size_t(day)].second);
            at += runs[size_t(day)].second;
        }
    }
    const int numberSize = g.cellHeight - g.cellHeight / 3;
    const int nameSize = std::min(g.cellHeight, g.cellWidth) / 5;
    for (int outer = 0; outer < (horizontal ? 6 : 7); ++outer) {
        for (int inner = 0; inner < (horizontal ? 7 : 6); ++inner) {
            const int wk = horizontal ? outer : inner;
            const int wd = horizontal ? inner : outer;
            const int idx = wk * 7 + wd;
            if (!CellHoldsDay(idx, first, days))
                continue;
            const int day = idx - first + 1;

            pp.setSize(numberSize);
            pp.applySlot(DayNumberSlot(wd, s.weekStart, holidays, month, day));
            if (horizontal)
                pp.text(g.cellWidth * wd + g.cellWidth / 24, g.cellHeight * wk + g.cellHeight / 2, DayNumberText(day));
            else
                pp.text(g.cellWidth * (wk + 1), g.cellHeight * wd - g.cellHeight / 8, DayNumberText(day));

            // The persons of the day: each one's photo at the cell's anchor (a
            // later one covers an earlier one), then all names under each
            // other on top, so no photo hides a name.
            const int ax = horizontal ? g.cellWidth * wd : g.cellWidth * (wk + 1);
            const int ay = horizontal ? g.cellHeight * wk + g.cellHeight / 2 : g.cellHeight * wd;
            const auto [firstPerson, count] = runs[size_t(day)];
            for (const QImage& icon : photosOfDay[size_t(day)])
                pp.photo(icon, QPoint(ax, ay), iconSide);
            pp.setSize(nameSize);
            pp.applySlot(5);
            for (int k = 0; k < count; ++k)
                pp.text(ax, ay + nameSize * k + 5, PersonName(in.persons.at(firstPerson + k)));
        }
    }
}

} // namespace almarin
