// The Month page: a large grid of day cells with the day numbers, and the
// names and photographs of those born on each day.

#include "core/settings/colors.h"
#include "core/calendar/holidays.h"
#include "core/texts/texts.h"
#include "birthdays.h"
#include "pagedraw.h"
#include "pagepainter.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"
#include "photocache.h"
#include "core/settings/backgrounds.h"
#include "viewstate.h"
#include "visibletext.h"

#include <array>

namespace almarin {

namespace {

// The persons a day shows, as runs of the person list in list order (a day
// can hold the 29 February birthdays too).
struct DayOfPersons {
    QList<PersonRun> runs;
    int count = 0;

    // The index in the person list of the day's k-th person.
    int at(int k) const
    {
        for (const PersonRun& run : runs) {
            if (k < run.count)
                return run.first + k;
            k -= run.count;
        }
        return -1;
    }
};
using DayList = std::array<DayOfPersons, 32>;

// The photo each day shows. All photos of a day are drawn at one place, a
// later one over an earlier one, so what is seen is the photo of the last
// person (of the first `shown` of the day) whose photo loads: walking back
// from there, only the files the photo folder holds are read, one per day at
// a time, all days' together.
std::array<QImage, 32> VisiblePhotos(PageInputs& in, const DayList& persons, const std::array<int, 32>& shown,
                                     int days, int side)
{
    std::array<QImage, 32> photos;
    PageCaches& caches = *in.caches;
    caches.photoFolder.update(in.photoFolder);
    if (caches.photoFolder.isEmpty() || side <= 0)
        return photos;
    std::array<int, 32> next{};  // the person of the day to try next, counted from its first; -1 when done
    for (int day = 1; day <= days; ++day)
        next[size_t(day)] = shown[size_t(day)] - 1;
    for (;;) {
        QStringList files;
        QList<int> fileDays;
        for (int day = 1; day <= days; ++day) {
            for (int& k = next[size_t(day)]; k >= 0; --k) {
                QString file = caches.photoFolder.photoFile(in.persons, persons[size_t(day)].at(k));
                if (!file.isEmpty()) {
                    files << file;
                    fileDays << day;
                    break;
                }
            }
        }
        if (files.isEmpty())
            return photos;
        const QList<QImage> icons = caches.photos.icons(files, side);
        for (qsizetype i = 0; i < icons.size(); ++i) {
            const size_t day = size_t(fileDays[i]);
            if (icons[i].isNull()) {
                --next[day];  // no picture in the file: the person before
            } else {
                photos[day] = icons[i];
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

    const HolidayTable holidays(in.holidays, in.view.shownYear);
    // The persons of each day (with those of 29 February where the settings
    // move them), and the photo each day shows.
    const BirthdayOptions& options = s.birthdays;
    DayList personsOfDay;
    for (int day = 1; day <= days; ++day) {
        DayOfPersons& d = personsOfDay[size_t(day)];
        d.runs = BirthdayRuns(in.persons, v.shownYear, month, day, options.leapBirthdays);
        for (const PersonRun& run : d.runs)
            d.count += run.count;
    }
    const int nameSize = std::min(g.cellHeight, g.cellWidth) / 5;
    // Where a day's names start, and how many of them its cell names.
    const auto anchorY = [&](int day) {
        const int idx = day - 1 + first;
        return horizontal ? g.cellHeight * (idx / 7) + g.cellHeight / 2 : g.cellHeight * (idx % 7);
    };
    const auto fillOf = [&](int day) {
        const int ay = anchorY(day);
        // The names have the cell's height below the anchor, and the page.
        const int room = nameSize > 0 ? (std::min(g.cellHeight, g.pageRect.bottom() + 1 - ay) - 5) / nameSize : 0;
        return FillCell(personsOfDay[size_t(day)].count, room, options.markFullCells);
    };
    std::array<QImage, 32> photoOfDay;
    if (s.photoInsert == 0 && in.caches) {
        // A full cell shows the photos of the persons it names.
        std::array<int, 32> shown{};
        for (int day = 1; day <= days; ++day) {
            const CellFill fill = fillOf(day);
            shown[size_t(day)] = fill.more > 0 ? fill.names : personsOfDay[size_t(day)].count;
        }
        photoOfDay = VisiblePhotos(in, personsOfDay, shown, days, pp.photoSide(iconSide));
    }
    const QColor highlight = ColorFromValue(s.fontColor[6]);
    const int numberSize = g.cellHeight - g.cellHeight / 3;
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
            const DayOfPersons& persons = personsOfDay[size_t(day)];
            const CellFill fill = fillOf(day);
            pp.photo(photoOfDay[size_t(day)], QPoint(ax, ay), iconSide);
            pp.setSize(nameSize);
            pp.applySlot(5);
            for (int k = 0; k < fill.names && nameSize > 0; ++k) {
                const int y = ay + nameSize * k + 5;
                if (y > pp.area().bottom())
                    break;
                bool cut = false;
                const QString line = DrawableRecord(in.persons, persons.at(k), pp.direction(), &cut);
                const int age = options.showAge && !cut ? AgeReached(line, v.shownYear) : -1;
                DrawPersonLine(pp, ax, y, QString(), PersonNameView(line), age, highlight);
            }
            if (fill.more > 0)
                pp.text(ax, ay + nameSize * fill.names + 5, MoreNamesText(in.texts.moreNames, fill.more));
        }
    }
}

} // namespace almarin
