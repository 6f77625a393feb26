// The month's grid on a wall calendar sheet: the weekday heads and a cell a
// day, each cell with its persons' photographs and names.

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

namespace almarin::wall {

namespace {

// The persons a day shows, in list order.
QList<int> PersonsOfDay(const WallSheetInput& in, int month, int day)
{
    // Each run is a range of indices from first up to end() in the person list; the day's persons
    // are those indices, run by run, in the list's order.
    QList<int> persons;
    for (const PersonRun& run : BirthdayRuns(*in.persons, in.year, month, day, in.settings->birthdays.leapBirthdays))
        for (int i = run.first; i < run.end(); ++i)
            persons << i;
    return persons;
}

// The persons of one day in its cell: rows of photograph and name, as many
// as fit at a legible size, then "+N more". Returns the persons not shown
// whole, for the month's list.
QList<int> FillCell(Builder& b, const WallSheetInput& in, int cellBox, const QRectF& area, const QList<int>& persons,
                    qreal scale)
{
    const Settings& s = *in.settings;
    // Photographs are used only when photoInsert is 0 and hasPhoto holds a callable, so hasPhoto
    // is never called otherwise.
    const bool photos = s.photoInsert == 0 && bool(in.hasPhoto);
    const QFont nameFont = SlotFont(s, 5, 9 * scale);
    const qreal smallLine = LineHeight(Sized(nameFont, MinimumPoints));
    const qreal gap = std::min<qreal>(2, area.height() * 0.04);
    // A row gives up `gap` below it and must still hold a line of the name.
    const qreal minRow = photos ? std::max(MinimumPhoto, smallLine + gap) : smallLine + gap;
    // A photo row is capped at 42 % of the cell's width, the area's height and 64 points times
    // scale; without photos a row holds two name lines.
    const qreal maxRow = photos ? std::min({area.width() * 0.42, area.height(), 64.0 * scale})
                                : LineHeight(nameFont) * 2;
    const int count = int(persons.size());
    QList<int> rest;
    // With nobody, or no room for one smallest line, every person is returned for the month's
    // list.
    if (count == 0 || area.height() < smallLine)
        return persons;
    int shown = count;
    qreal moreHeight = 0;
    // If equal rows would fall below minRow, one small line is kept for "+N more" and only whole
    // minimum rows are shown; e.g. height 60, minRow 20, four persons, smallLine 10: 60/4 = 15 <
    // 20, so shown = int(50/20) = 2.
    if (area.height() / count < minRow) {
        moreHeight = smallLine;
        shown = std::max(0, int((area.height() - moreHeight) / minRow));
    }
    // A row tall enough for a face and two lines under it gets the face
    // large, the name under it across the cell; else the name goes beside.
    const qreal share = shown > 0 ? (area.height() - moreHeight) / shown : 0;
    // The stacked face takes at most 60 % of the width and 72 points times scale, leaving two
    // small lines and two gaps of the row's share for the name.
    const qreal stackedSide = std::min({area.width() * 0.6, share - 2 * smallLine - 2 * gap, 72.0 * scale});
    const bool stacked = photos && stackedSide >= MinimumPhoto * 1.4;
    // Side-by-side rows are capped at maxRow and do not stretch to fill the cell; stacked rows
    // take the whole share.
    const qreal row = stacked ? share : (shown > 0 ? std::min(maxRow, share) : 0);
    const QColor nameColor = ColorFromValue(s.fontColor[5]);
    for (int k = 0; k < shown; ++k) {
        const int person = persons[k];
        const QRectF rowRect(area.left(), area.top() + k * row, area.width(), row - gap);
        QRectF nameArea = rowRect;
        // A person without a photograph gets the whole row for the name.
        if (photos && in.hasPhoto(person)) {
            SheetBox photo;
            photo.kind = WallBox::Photo;
            const qreal side = stacked ? stackedSide : rowRect.height();
            photo.rect = QRectF(rowRect.topLeft(), QSizeF(side, side));
            photo.parent = cellBox;
            photo.person = person;
            b.add(photo);
            if (stacked)
                nameArea.setTop(photo.rect.bottom() + gap);
            else
                nameArea.setLeft(photo.rect.right() + std::max<qreal>(2, row * 0.12));
        }
        const Fitted fit = FitText(NameWithAge(*in.persons, person, in.year, s.birthdays.showAge), nameFont,
                                   nameArea.size(), nameFont.pointSizeF(), MinimumPoints);
        // A name cut even at MinimumPoints stays in the cell as it is and also goes to the month's
        // list.
        if (!fit.whole)
            rest << person;
        // FitText gives no lines when not even one line fits; that person is already in rest
        // because whole is false.
        if (fit.lines.isEmpty())
            continue;
        // The name stands in the middle of its row beside the face, or at
        // the top of its place under it.
        const qreal h = LineHeight(fit.font) * fit.lines.size();
        const qreal top = stacked ? nameArea.top() : nameArea.top() + (nameArea.height() - h) / 2;
        const QRectF nameRect(nameArea.left(), top, nameArea.width(), h);
        b.text(WallBox::Name, nameRect, fit, nameColor, cellBox, person);
    }
    // Persons past the shown rows all go to the list.
    for (int k = shown; k < count; ++k)
        rest << persons[k];
    if (shown < count) {
        Fitted more;
        more.font = Sized(nameFont, MinimumPoints);
        more.lines = {MoreNamesText(in.texts->moreNames, count - shown)};
        // "+N more" sits right under the last row and is added only if it ends inside the area
        // (0.01 allows for rounding).
        const QRectF at(area.left(), area.top() + shown * row, area.width(), smallLine);
        if (at.bottom() <= area.bottom() + 0.01)
            b.text(WallBox::More, at, more, nameColor, cellBox);
    }
    return rest;
}

} // namespace

int FirstColumn(int year, int month, int weekStart)
{
    const int dow = QDate(year, month, 1).dayOfWeek();  // 1 Monday .. 7 Sunday
    // weekStart 0 puts Monday in column 0; any other value puts Sunday there; e.g. a month
    // starting on Wednesday (3) begins in column 2 or 3.
    return weekStart == 0 ? dow - 1 : dow % 7;
}

QString NameWithAge(const PersonList& persons, int person, int year, bool showAge)
{
    const QString record = persons.at(person);
    QString name = PersonName(record);
    // With ages off the age is -1, and a negative age is never shown.
    const int age = showAge ? AgeReached(record, year) : -1;
    if (age >= 0)
        name += QStringLiteral(" (%1)").arg(age);
    return name;
}

QList<int> LayoutGrid(Builder& b, const WallSheetInput& in, int month, const QRectF& area, qreal scale)
{
    const Settings& s = *in.settings;
    const Texts& t = *in.texts;
    const HolidayTable holidays(*in.holidays, in.year);
    const int first = FirstColumn(in.year, month, s.weekStart);
    const int days = QDate(in.year, month, 1).daysInMonth();
    // The number of week rows, rounded up; e.g. first 6 and 31 days give 43/7 = 6.
    const int weeks = (first + days + 6) / 7;
    const qreal cw = area.width() / 7;
    const qreal headHeight = std::clamp(area.height() * 0.05, 9.0, 18.0 * scale);
    const qreal ch = (area.height() - headHeight) / weeks;
    // The padding is 4 % of the cell's smaller side, kept between 1 and 3 points.
    const qreal pad = std::clamp(std::min(cw, ch) * 0.04, 1.0, 3.0);

    for (int c = 0; c < 7; ++c) {
        const int slot = IsWeekendColumn(c, s.weekStart) ? 4 : 3;
        const QRectF head(area.left() + c * cw + pad, area.top(), cw - 2 * pad, headHeight - pad);
        const int w = WeekdayOfColumn(c, s.weekStart);
        // The full day name is used when it fits the head at 9 points times scale, else the short
        // name; FitText then shrinks the bold form.
        const QString name = PaperMetrics(SlotFont(s, slot, 9 * scale)).horizontalAdvance(t.dayNames[size_t(w)]) < head.width()
            ? t.dayNames[size_t(w)] : t.dayShortNames[size_t(w)];
        const Fitted fit = FitText(name, SlotFont(s, slot, 9 * scale, true), head.size(), 9 * scale, MinimumPoints);
        const int box = b.text(WallBox::WeekdayHead, head, fit, ColorFromValue(s.fontColor[size_t(slot)]));
        b.at(box).align = Qt::AlignCenter;
    }

    QList<int> rest;
    for (int day = 1; day <= days; ++day) {
        // The day's place counted from the grid's top-left cell gives its week row and its column.
        const int idx = first + day - 1;
        const int wk = idx / 7;
        const int wd = idx % 7;
        SheetBox cell;
        cell.kind = WallBox::Cell;
        // Each cell is inset by half the pad on every side, so neighbouring cells lie a pad apart.
        cell.rect = QRectF(area.left() + wd * cw + pad / 2, area.top() + headHeight + wk * ch + pad / 2, cw - pad, ch - pad);
        cell.day = day;
        const int cellBox = b.add(cell);
        const QRectF inner = cell.rect.adjusted(pad, pad, -pad, -pad);

        const int slot = DayNumberSlot(wd, s.weekStart, holidays, month, day);
        // The number is a fifth of the cell's inner height, between one point over MinimumPoints
        // and 15 points times scale.
        const qreal numberSize = std::clamp(inner.height() * 0.2, MinimumPoints + 1, 15.0 * scale);
        const QFont numberFont = SlotFont(s, slot, numberSize, true);
        Fitted number;
        number.font = numberFont;
        number.lines = {QString::number(day)};
        const qreal nh = LineHeight(numberFont);
        SheetBox n;
        n.kind = WallBox::DayNumber;
        n.rect = QRectF(inner.topLeft(), QSizeF(inner.width(), std::min(nh, inner.height())));
        n.lines = number.lines;
        n.font = numberFont;
        n.color = ColorFromValue(s.fontColor[size_t(slot)]);
        n.parent = cellBox;
        n.day = day;
        b.add(n);

        const QRectF people(inner.left(), n.rect.bottom() + pad, inner.width(), inner.bottom() - n.rect.bottom() - pad);
        // The persons not shown whole collect in day order; the caller puts them in the month's
        // list.
        rest << FillCell(b, in, cellBox, people, PersonsOfDay(in, month, day), scale);
    }
    return rest;
}

} // namespace almarin::wall
