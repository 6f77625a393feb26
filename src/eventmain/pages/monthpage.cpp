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

namespace {

using DayRuns = std::array<std::pair<int, int>, 32>;  // per day: first person, count

// The photo each day shows. All photos of a day are drawn at one place, a
// later one over an earlier one, so what is seen is the photo of the last
// person whose photo loads: walking back from the last person of each day,
// only the files the photo folder holds are read, one per day at a time, all
// days' together.
std::array<QImage, 32> VisiblePhotos(PageInputs& in, const DayRuns& runs, int days, int side)
{
    std::array<QImage, 32> shown;
    PageCaches& caches = *in.caches;
    caches.photoFolder.update(in.photoFolder);
    if (caches.photoFolder.isEmpty() || side <= 0)
        return shown;
    std::array<int, 32> next{};  // the person of the day to try next, counted from its first; -1 when done
    for (int day = 1; day <= days; ++day)
        next[size_t(day)] = runs[size_t(day)].second - 1;
    for (;;) {
        QStringList files;
        QList<int> fileDays;
        for (int day = 1; day <= days; ++day) {
            for (int& k = next[size_t(day)]; k >= 0; --k) {
                QString file = caches.photoFolder.photoFile(PersonNameView(in.persons.at(runs[size_t(day)].first + k)));
                if (!file.isEmpty()) {
                    files << file;
                    fileDays << day;
                    break;
                }
            }
        }
        if (files.isEmpty())
            return shown;
        const QList<QImage> icons = caches.photos.icons(files, side);
        for (qsizetype i = 0; i < icons.size(); ++i) {
            const size_t day = size_t(fileDays[i]);
            if (icons[i].isNull()) {
                --next[day];  // no picture in the file: the person before
            } else {
                shown[day] = icons[i];
                next[day] = -1;
            }
        }
    }
}

} // namespace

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
    // The persons of each day, and the photo each day shows.
    DayRuns runs{};
    for (int day = 1; day <= days; ++day)
        runs[size_t(day)] = in.persons.runWithPrefix(MonthDayPrefix(month, day));
    std::array<QImage, 32> photoOfDay;
    if (s.photoInsert == 0 && in.caches)
        photoOfDay = VisiblePhotos(in, runs, days, pp.photoSide(iconSide));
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

            // The persons of the day: the photo they show at the cell's
            // anchor, then all names under each other on top, so no photo
            // hides a name. The names only go down: those below the page are
            // not looked at.
            const int ax = horizontal ? g.cellWidth * wd : g.cellWidth * (wk + 1);
            const int ay = horizontal ? g.cellHeight * wk + g.cellHeight / 2 : g.cellHeight * wd;
            const auto [firstPerson, count] = runs[size_t(day)];
            pp.photo(photoOfDay[size_t(day)], QPoint(ax, ay), iconSide);
            pp.setSize(nameSize);
            pp.applySlot(5);
            for (int k = 0; k < count && nameSize > 0; ++k) {
                const int y = ay + nameSize * k + 5;
                if (y > pp.area().bottom())
                    break;
                pp.text(ax, y, PersonNameView(in.persons.at(firstPerson + k)));
            }
        }
    }
}

} // namespace almarin
