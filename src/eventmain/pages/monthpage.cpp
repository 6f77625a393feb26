// The Month page: a large grid of day cells with the day numbers, and the
// names and photographs of those born on each day.

#include "common/colors.h"
#include "common/holidays.h"
#include "flang/texts.h"
#include "eventmain/pages/birthdays.h"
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
    // The persons of each day (with those of 29 February where the settings
    // move them), and their photos, all looked up at once.
    const BirthdayOptions& options = s.birthdays;
    std::array<QList<int>, 32> personsOfDay;
    for (int day = 1; day <= days; ++day)
        for (const PersonRun& run : BirthdayRuns(in.persons, v.shownYear, month, day, options.leapBirthdays))
            for (int i = run.first; i < run.end(); ++i)
                personsOfDay[size_t(day)] << i;
    std::array<QList<QImage>, 32> photosOfDay;
    if (s.photoInsert == 0 && in.caches) {
        QStringList files;
        for (int day = 1; day <= days; ++day)
            for (const int i : personsOfDay[size_t(day)])
                files << PhotoFileName(in.photoFolder, PersonName(in.persons.at(i)));
        const QList<QImage> icons = in.caches->photos.icons(files, pp.photoSide(iconSide));
        qsizetype at = 0;
        for (int day = 1; day <= days; ++day) {
            photosOfDay[size_t(day)] = icons.mid(at, personsOfDay[size_t(day)].size());
            at += personsOfDay[size_t(day)].size();
        }
    }
    const QColor highlight = ColorFromValue(s.fontColor[6]);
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
            const QList<int>& persons = personsOfDay[size_t(day)];
            // The names have the cell's height below the anchor, and the page.
            const int room = nameSize > 0 ? (std::min(g.cellHeight, g.pageRect.bottom() + 1 - ay) - 5) / nameSize : 0;
            const CellFill fill = FillCell(int(persons.size()), room, options.markFullCells);
            // A full cell shows the photos of the persons it names.
            const QList<QImage> photos = photosOfDay[size_t(day)].mid(0, fill.more > 0 ? fill.names : -1);
            for (const QImage& icon : photos)
                pp.photo(icon, QPoint(ax, ay), iconSide);
            pp.setSize(nameSize);
            pp.applySlot(5);
            for (int k = 0; k < fill.names; ++k) {
                const QString& line = in.persons.at(persons[k]);
                const int age = options.showAge ? AgeReached(line, v.shownYear) : -1;
                DrawPersonLine(pp, ax, ay + nameSize * k + 5, PersonName(line), age, highlight);
            }
            if (fill.more > 0)
                pp.text(ax, ay + nameSize * fill.names + 5, MoreNamesText(in.texts.moreNames, fill.more));
        }
    }
}

} // namespace almarin
