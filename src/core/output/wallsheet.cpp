// The wall calendar's sheets: where a month sheet's picture, list and grid
// go, the month sheet and the cover.

#include "wallsheet.h"

#include "wallsheetparts.h"
#include "core/calendar/holidays.h"
#include "core/pages/birthdays.h"
#include "core/pages/pagepainter.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"
#include "core/settings/colors.h"
#include "core/settings/settings.h"
#include "core/texts/texts.h"

#include <QDate>

#include <algorithm>

namespace almarin {

using namespace wall;

namespace {

constexpr qreal Mm = 72.0 / 25.4;
constexpr qreal ListColumn = 95;     // the narrowest column of a month's list
const QColor HeadingColor(40, 40, 48);

struct Regions {
    QRectF picture;
    QRectF list;
    QRectF calendar;
};

// Where the picture, the list and the calendar go: the picture left on a
// landscape sheet, on top on a portrait one, with the list under it.
Regions SplitSheet(const QRectF& content, bool picture, qreal listHeightWanted, qreal gap)
{
    Regions r;
    const bool landscape = content.width() > content.height();
    if (!picture && listHeightWanted <= 0) {
        r.calendar = content;
        return r;
    }
    QRectF feature;
    if (landscape) {
        feature = QRectF(content.left(), content.top(), content.width() * 0.40, content.height());
        r.calendar = QRectF(feature.right() + gap, content.top(), content.right() - feature.right() - gap, content.height());
    } else {
        const qreal share = picture ? 0.38 : 0.22;
        feature = QRectF(content.left(), content.top(), content.width(), content.height() * share);
        r.calendar = QRectF(content.left(), feature.bottom() + gap, content.width(), content.bottom() - feature.bottom() - gap);
    }
    if (!picture) {
        r.list = feature;
        return r;
    }
    const qreal listHeight = listHeightWanted <= 0 ? 0 : std::min(feature.height(), listHeightWanted);
    if (listHeight <= 0) {
        r.picture = feature;
    } else if (listHeight >= feature.height() - gap * 3) {
        r.list = feature;
    } else {
        r.picture = QRectF(feature.topLeft(), QSizeF(feature.width(), feature.height() - listHeight - gap));
        r.list = QRectF(feature.left(), r.picture.bottom() + gap, feature.width(), listHeight);
    }
    return r;
}

// The entries of a month's list: the persons its cells do not show whole,
// and those born on 29 February when a common year does not show them.
QList<Builder::Entry> ListEntries(const WallSheetInput& in, int month, const QList<int>& rest, const QList<int>& leap)
{
    QList<Builder::Entry> entries;
    const bool age = in.settings->birthdays.showAge;
    for (int person : rest)
        entries << Builder::Entry{QStringLiteral("%1  %2").arg(PersonDay(in.persons->at(person)))
                                      .arg(NameWithAge(*in.persons, person, in.year, age)),
                                  person};
    for (int person : leap)
        entries << Builder::Entry{QStringLiteral("%1 (%2)").arg(NameWithAge(*in.persons, person, in.year, age),
                                                               in.texts->yearCalendar.leapDay),
                                  person};
    Q_UNUSED(month);
    return entries;
}

qreal Scale(const QSizeF& paper)
{
    // A4's short side is 595 points.
    return std::clamp(std::min(paper.width(), paper.height()) / 595.0, 0.5, 2.0);
}

} // namespace

QMarginsF WallMargins(const QMarginsF& printer)
{
    const qreal least = 10 * Mm;
    return QMarginsF(std::max(least, printer.left()), std::max(least, printer.top()), std::max(least, printer.right()),
                     std::max(least, printer.bottom()));
}

WallSheet LayoutWallMonth(const WallSheetInput& in, int month)
{
    WallSheet sheet;
    sheet.paper = in.paper;
    sheet.month = month;
    sheet.content = QRectF(QPointF(0, 0), in.paper).marginsRemoved(WallMargins(in.printerMargins));
    const Settings& s = *in.settings;
    const qreal scale = Scale(in.paper);
    const qreal gap = 8 * scale;

    // Every person of the month; those of 29 February go to the list in a
    // common year that does not show them.
    QList<int> leap;
    for (const PersonRun& run : MonthRuns(*in.persons, in.year, month, s.birthdays.leapBirthdays))
        for (int i = run.first; i < run.end(); ++i)
            sheet.personsOfMonth << i;
    if (month == 2 && !QDate::isLeapYear(in.year) && s.birthdays.leapBirthdays == LeapNotShown) {
        const auto [first, count] = in.persons->runWithPrefix(MonthDayPrefix(2, 29));
        for (int i = first; first >= 0 && i < first + count; ++i) {
            if (!sheet.personsOfMonth.contains(i))
                sheet.personsOfMonth << i;
            leap << i;
        }
    }

    // The grid does not depend on the list's height, only on whether there
    // is a list: lay it out once to learn, then for good.
    WallSheet trial = sheet;
    Builder tb(in, trial);
    Regions regions = SplitSheet(sheet.content, in.hasPicture, 0, gap);
    QList<int> rest = LayoutGrid(tb, in, month, regions.calendar.adjusted(0, 40 * scale, 0, 0), scale);
    const bool needList = !rest.isEmpty() || !leap.isEmpty();
    if (needList) {
        regions = SplitSheet(sheet.content, in.hasPicture, 1, gap);
        WallSheet trial2 = sheet;
        Builder tb2(in, trial2);
        const QRectF calendar = regions.calendar;
        rest = LayoutGrid(tb2, in, month, calendar.adjusted(0, 40 * scale, 0, 0), scale);
        const QRectF feature = regions.list.united(regions.picture);
        const QList<Builder::Entry> entries = ListEntries(in, month, rest, leap);
        const QFont headingFont = SlotFont(s, 2, 11 * scale, true);
        const qreal headingHeight = LineHeight(headingFont) + 2;
        // The lowest list that holds every entry: at its full size in up to
        // half the room, else at the smallest size in up to 60 %: the
        // picture keeps the rest. A family too large for that ends its list
        // in "+N more"; without a picture the list has all the room.
        const qreal room = feature.height() - headingHeight;
        const qreal most = in.hasPicture ? 0.6 : 1.0;
        qreal wanted = room * most;
        const struct {
            qreal size;
            qreal share;
        } tries[] = {{8 * scale, 0.5}, {MinimumPoints, most}};
        for (const auto& attempt : tries) {
            // Whole lines, the fewest that hold all (a binary search: more
            // lines never hold fewer entries).
            const qreal step = LineHeight(SlotFont(s, 5, attempt.size));
            const auto holds = [&](int lines) {
                bool all = false;
                tb2.list(entries, QRectF(0, 0, feature.width(), lines * step + 0.01), ListColumn * scale, attempt.size, -1,
                         Qt::black, false, &all);
                return all;
            };
            int high = int(room * attempt.share / step);
            if (high < 1 || !holds(high))
                continue;
            int low = 0;  // holds not
            while (high - low > 1) {
                const int middle = (low + high) / 2;
                (holds(middle) ? high : low) = middle;
            }
            wanted = high * step + 0.01;
            break;
        }
        regions = SplitSheet(sheet.content, in.hasPicture, wanted + headingHeight, gap);
    }

    Builder b(in, sheet);
    if (!regions.picture.isEmpty()) {
        SheetBox picture;
        picture.kind = WallBox::Picture;
        picture.rect = regions.picture;
        b.add(picture);
    }
    // The heading: the month and the year.
    const QRectF calendar = regions.calendar;
    const QRectF headingRect(calendar.left(), calendar.top(), calendar.width(), 34 * scale);
    const QString heading = in.texts->monthNames[size_t(month)] + QLatin1Char(' ') + QString::number(in.year);
    b.text(WallBox::Heading, headingRect,
           FitText(heading, SlotFont(s, 2, 26 * scale, true), headingRect.size(), 26 * scale, 10), HeadingColor);
    rest = LayoutGrid(b, in, month, calendar.adjusted(0, 40 * scale, 0, 0), scale);

    if (!regions.list.isEmpty()) {
        const QFont headingFont = SlotFont(s, 2, 11 * scale, true);
        const qreal hh = LineHeight(headingFont);
        const QRectF listHead(regions.list.left(), regions.list.top(), regions.list.width(), hh);
        b.text(WallBox::ListHeading, listHead,
               FitText(in.texts->yearCalendar.birthdaysThisMonth, headingFont, listHead.size(), 11 * scale, MinimumPoints),
               HeadingColor);
        const QRectF entries(regions.list.left(), listHead.bottom() + 2, regions.list.width(),
                             regions.list.bottom() - listHead.bottom() - 2);
        b.list(ListEntries(in, month, rest, leap), entries, ListColumn * scale, 8 * scale, -1, ColorFromValue(s.fontColor[5]), true);
    }
    return sheet;
}

WallSheet LayoutWallCover(const WallSheetInput& in)
{
    WallSheet sheet;
    sheet.paper = in.paper;
    sheet.content = QRectF(QPointF(0, 0), in.paper).marginsRemoved(WallMargins(in.printerMargins));
    Builder b(in, sheet);
    if (in.coverPictureOnly) {
        SheetBox picture;
        picture.kind = WallBox::Picture;
        picture.rect = sheet.content;
        b.add(picture);
        return sheet;
    }
    const Settings& s = *in.settings;
    const Texts& t = *in.texts;
    const qreal scale = Scale(in.paper);
    const QRectF& c = sheet.content;
    const QRectF title(c.left(), c.top(), c.width(), 54 * scale);
    const int titleBox = b.text(WallBox::Heading, title,
           FitText(QString::number(in.year), SlotFont(s, 1, 44 * scale, true), title.size(), 44 * scale, 12), HeadingColor);
    b.at(titleBox).align = Qt::AlignCenter;

    const bool landscape = c.width() > c.height();
    const int cols = landscape ? 4 : 3;
    const int rows = 12 / cols;
    const qreal gap = 8 * scale;
    const QRectF months(c.left(), title.bottom() + gap, c.width(), c.bottom() - title.bottom() - gap);
    const qreal bw = (months.width() - gap * (cols - 1)) / cols;
    const qreal bh = (months.height() - gap * (rows - 1)) / rows;
    const HolidayTable holidays(*in.holidays, in.year);
    for (int m = 1; m <= 12; ++m) {
        const int r = (m - 1) / cols;
        const int col = (m - 1) % cols;
        const QRectF block(months.left() + col * (bw + gap), months.top() + r * (bh + gap), bw, bh);
        SheetBox blockBox;
        blockBox.kind = WallBox::Cell;
        blockBox.rect = block;
        blockBox.month = m;
        const int parent = b.add(blockBox);

        const qreal nameHeight = std::min(bh * 0.12, 16.0 * scale);
        const QRectF nameRect(block.left(), block.top(), block.width(), nameHeight);
        SheetBox name;
        name.kind = WallBox::MonthName;
        const Fitted nf = FitText(t.monthNames[size_t(m)], SlotFont(s, 2, 11 * scale, true), nameRect.size(), 11 * scale,
                                  MinimumPoints);
        b.text(WallBox::MonthName, nameRect, nf, HeadingColor, parent);

        // The small month: the heads and six weeks of numbers in half the
        // block, the birthdays under it.
        const qreal gridWidth = std::min(block.width(), bh * 0.9);
        const QRectF grid(block.left(), nameRect.bottom(), gridWidth, std::min(bh * 0.5, gridWidth * 0.75));
        const qreal cw = grid.width() / 7;
        const qreal rh = grid.height() / 7;
        const qreal size = std::max(MinimumPoints, std::min(rh * 0.78, cw * 0.5));
        const int first = FirstColumn(in.year, m, s.weekStart);
        const int days = QDate(in.year, m, 1).daysInMonth();
        for (int k = 0; k < 7 + first + days; ++k) {
            const bool head = k < 7;
            const int idx = head ? k : k - 7;
            if (!head && idx < first)
                continue;
            const int column = head ? k : idx % 7;
            const int rowOf = head ? 0 : 1 + idx / 7;
            const int day = idx - first + 1;
            const int slot = head || IsWeekendColumn(column, s.weekStart) ? (IsWeekendColumn(column, s.weekStart) ? 4 : 3)
                                                                           : DayNumberSlot(column, s.weekStart, holidays, m, day);
            const QRectF cell(grid.left() + column * cw, grid.top() + rowOf * rh, cw, rh);
            // Two letters name a weekday in so small a month.
            const QString text = head ? t.dayShortNames[size_t(WeekdayOfColumn(column, s.weekStart))].left(2) : QString::number(day);
            Fitted f = FitText(text, SlotFont(s, slot, size, head), cell.size(), size, std::min(size, MinimumPoints));
            SheetBox box;
            box.kind = head ? WallBox::WeekdayHead : WallBox::DayNumber;
            box.rect = cell;
            box.lines = f.lines;
            box.font = f.font;
            box.color = ColorFromValue(s.fontColor[size_t(slot)]);
            box.parent = parent;
            box.day = head ? 0 : day;
            box.align = Qt::AlignCenter;
            b.add(box);
        }
        // The month's birthdays under its block.
        QList<Builder::Entry> entries;
        for (const PersonRun& run : MonthRuns(*in.persons, in.year, m, s.birthdays.leapBirthdays))
            for (int i = run.first; i < run.end(); ++i) {
                const int day = PersonDay(in.persons->at(i));
                QString text = QStringLiteral("%1  %2").arg(day).arg(NameWithAge(*in.persons, i, in.year, s.birthdays.showAge));
                // A common year has no such day: said, as on the month's sheet.
                if (PersonMonth(in.persons->at(i)) == 2 && day == 29 && !QDate::isLeapYear(in.year))
                    text += QStringLiteral(" (%1)").arg(t.yearCalendar.leapDay);
                entries << Builder::Entry{text, i};
            }
        // Beside the small month when the block is wide enough, else under it.
        const bool beside = block.right() - grid.right() > 90 * scale;
        const QRectF list = beside ? QRectF(grid.right() + gap, grid.top(), block.right() - grid.right() - gap, block.bottom() - grid.top())
                                   : QRectF(block.left(), grid.bottom() + 2, block.width(), block.bottom() - grid.bottom() - 2);
        b.list(entries, list, 90 * scale, 7 * scale, parent, ColorFromValue(s.fontColor[5]), true);
    }
    return sheet;
}

} // namespace almarin
