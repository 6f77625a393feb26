#include "wallsheet.h"

#include "core/calendar/holidays.h"
#include "core/pages/birthdays.h"
#include "core/pages/pagepainter.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"
#include "core/settings/colors.h"
#include "core/settings/settings.h"
#include "core/texts/texts.h"

#include <QDate>
#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace almarin {

namespace {

constexpr qreal Mm = 72.0 / 25.4;
constexpr qreal MinimumPoints = 6;   // the smallest text printed
constexpr qreal MinimumPhoto = 14;   // about 5 mm
constexpr qreal ListColumn = 95;     // the narrowest column of a month's list
const QColor HeadingColor(40, 40, 48);
const QColor FaintColor(110, 110, 118);

// A device of 72 dots an inch: its pixels are points.
const QImage& PointDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(72 / 0.0254));
        image.setDotsPerMeterY(qRound(72 / 0.0254));
        return image;
    }();
    return device;
}

QFont SlotFont(const Settings& s, int slot, qreal points, bool bold = false)
{
    QFont font(s.fontName[size_t(slot)]);
    font.setPointSizeF(points);
    font.setBold(bold || (s.fontStyle[size_t(slot)] & StyleBold));
    font.setItalic(s.fontStyle[size_t(slot)] & StyleItalic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Sized(QFont font, qreal points)
{
    font.setPointSizeF(points);
    return font;
}

// The text broken into lines of at most `width`, words kept whole where
// they fit, else broken anywhere.
QStringList Wrap(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font, const_cast<QImage*>(&PointDevice()));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

qreal LineHeight(const QFont& font)
{
    return PaperMetrics(font).height();
}

// A text fitted into a box: the largest size from `largest` down to
// `smallest` at which it fits on one line, else wrapped at `smallest`; what
// still does not fit is elided on its last line.
struct Fitted {
    QFont font;
    QStringList lines;
    bool whole = true;  // nothing elided
};
Fitted FitText(const QString& text, QFont font, QSizeF box, qreal largest, qreal smallest)
{
    Fitted fit;
    for (qreal size = largest; size >= smallest - 0.01; size -= 0.5) {
        font.setPointSizeF(std::max(size, smallest));
        const QFontMetricsF metrics = PaperMetrics(font);
        if (metrics.height() <= box.height() && metrics.horizontalAdvance(text) <= box.width()) {
            fit.font = font;
            fit.lines = {text};
            return fit;
        }
    }
    font.setPointSizeF(smallest);
    const QFontMetricsF metrics = PaperMetrics(font);
    const int room = int(box.height() / metrics.height());
    fit.font = font;
    if (room <= 0) {
        fit.whole = false;
        return fit;
    }
    QStringList lines = Wrap(text, font, box.width());
    if (lines.size() > room) {
        fit.whole = false;
        lines = lines.mid(0, room);
        lines.last() = metrics.elidedText(lines.last() + QStringLiteral("…"), Qt::ElideRight, box.width());
    }
    fit.lines = lines;
    return fit;
}

int FirstColumn(int year, int month, int weekStart)
{
    const int dow = QDate(year, month, 1).dayOfWeek();  // 1 Monday .. 7 Sunday
    return weekStart == 0 ? dow - 1 : dow % 7;
}

QString NameWithAge(const PersonList& persons, int person, int year, bool showAge)
{
    const QString record = persons.at(person);
    QString name = PersonName(record);
    const int age = showAge ? AgeReached(record, year) : -1;
    if (age >= 0)
        name += QStringLiteral(" (%1)").arg(age);
    return name;
}

// The persons a day shows, in list order.
QList<int> PersonsOfDay(const WallSheetInput& in, int month, int day)
{
    QList<int> persons;
    for (const PersonRun& run : BirthdayRuns(*in.persons, in.year, month, day, in.settings->birthdays.leapBirthdays))
        for (int i = run.first; i < run.end(); ++i)
            persons << i;
    return persons;
}

class Builder {
public:
    Builder(const WallSheetInput& in, WallSheet& sheet) : m_in(in), m_s(*in.settings), m_sheet(sheet) {}

    SheetBox& at(int box) { return m_sheet.boxes[box]; }
    int add(SheetBox box)
    {
        m_sheet.boxes << std::move(box);
        return int(m_sheet.boxes.size()) - 1;
    }
    int text(WallBox kind, const QRectF& rect, const Fitted& fit, const QColor& color, int parent = -1, int person = -1)
    {
        SheetBox box;
        box.kind = kind;
        box.rect = rect;
        box.lines = fit.lines;
        box.font = fit.font;
        box.color = color;
        box.parent = parent;
        box.person = person;
        return add(box);
    }

    // A list of entries in columns of at least `columnWidth`, within `area`,
    // its text as large as `largest` or as small as it must be. Returns the
    // height used; entries that do not fit end in "+N more" (only when even
    // the smallest text cannot hold them).
    struct Entry {
        QString text;
        int person = -1;
    };
    qreal list(const QList<Entry>& entries, const QRectF& area, qreal columnWidth, qreal largest, int parent,
               const QColor& color, bool place, bool* all = nullptr)
    {
        if (entries.isEmpty() || area.width() <= 0 || area.height() <= 0)
            return 0;
        const int columns = std::max(1, int(area.width() / columnWidth));
        const qreal width = area.width() / columns;
        const qreal gap = std::min<qreal>(6, width * 0.06);
        QFont font = SlotFont(m_s, 5, largest);
        for (qreal size = largest;; size -= 0.5) {
            size = std::max(size, MinimumPoints);
            font.setPointSizeF(size);
            const bool last = size <= MinimumPoints;
            const qreal lh = LineHeight(font);
            // Flow: entry by entry down a column, then the next column.
            QList<SheetBox> boxes;
            int column = 0;
            qreal y = 0;
            qreal used = 0;
            int placed = 0;
            for (const Entry& e : entries) {
                QStringList lines = Wrap(e.text, font, width - gap);
                if (lines.size() > 3) {
                    lines = lines.mid(0, 3);
                    lines.last() = PaperMetrics(font).elidedText(lines.last() + QStringLiteral("…"), Qt::ElideRight, width - gap);
                }
                const qreal h = lh * lines.size();
                if (y + h > area.height()) {
                    ++column;
                    y = 0;
                }
                if (column >= columns || h > area.height())
                    break;
                SheetBox box;
                box.kind = WallBox::ListEntry;
                box.rect = QRectF(area.left() + column * width, area.top() + y, width - gap, h);
                box.lines = lines;
                box.font = font;
                box.color = color;
                box.person = e.person;
                box.parent = parent;
                boxes << box;
                y += h;
                used = std::max(used, y);
                ++placed;
            }
            if (all)
                *all = placed == entries.size();
            if (placed < entries.size() && !last && place)
                continue;
            if (placed < entries.size()) {
                // Even the smallest text holds not all: the last entries
                // make room for "+N more".
                const qreal lh6 = LineHeight(font);
                while (!boxes.isEmpty() && boxes.last().rect.bottom() + lh6 > area.bottom()) {
                    boxes.removeLast();
                    --placed;
                }
                const QRectF at = boxes.isEmpty() ? QRectF(area.topLeft(), QSizeF(width - gap, lh6))
                                                  : QRectF(boxes.last().rect.bottomLeft(), QSizeF(width - gap, lh6));
                if (at.bottom() <= area.bottom() + 0.01) {
                    SheetBox more;
                    more.kind = WallBox::More;
                    more.rect = at;
                    more.lines = {MoreNamesText(m_in.texts->moreNames, int(entries.size()) - placed)};
                    more.font = font;
                    more.color = color;
                    more.parent = parent;
                    boxes << more;
                    used = std::max(used, at.bottom() - area.top());
                }
            }
            if (place)
                for (const SheetBox& b : boxes)
                    add(b);
            return used;
        }
    }

private:
    const WallSheetInput& m_in;
    const Settings& m_s;
    WallSheet& m_sheet;
};

// The persons of one day in its cell: rows of photograph and name, as many
// as fit at a legible size, then "+N more". Returns the persons not shown
// whole, for the month's list.
QList<int> FillCell(Builder& b, const WallSheetInput& in, int cellBox, const QRectF& area, const QList<int>& persons,
                    qreal scale)
{
    const Settings& s = *in.settings;
    const bool photos = s.photoInsert == 0 && bool(in.hasPhoto);
    const QFont nameFont = SlotFont(s, 5, 9 * scale);
    const qreal smallLine = LineHeight(Sized(nameFont, MinimumPoints));
    const qreal minRow = photos ? std::max(MinimumPhoto, smallLine) : smallLine;
    const qreal maxRow = photos ? std::min({area.width() * 0.42, area.height(), 64.0 * scale})
                                : LineHeight(nameFont) * 2;
    const qreal gap = std::min<qreal>(2, area.height() * 0.04);
    const int count = int(persons.size());
    QList<int> rest;
    if (count == 0 || area.height() < smallLine)
        return persons;
    int shown = count;
    qreal moreHeight = 0;
    if (area.height() / count < minRow) {
        moreHeight = smallLine;
        shown = std::max(0, int((area.height() - moreHeight) / minRow));
    }
    // A row tall enough for a face and two lines under it gets the face
    // large, the name under it across the cell; else the name goes beside.
    const qreal share = shown > 0 ? (area.height() - moreHeight) / shown : 0;
    const qreal stackedSide = std::min({area.width() * 0.6, share - 2 * smallLine - 2 * gap, 72.0 * scale});
    const bool stacked = photos && stackedSide >= MinimumPhoto * 1.4;
    const qreal row = stacked ? share : (shown > 0 ? std::min(maxRow, share) : 0);
    const QColor nameColor = ColorFromValue(s.fontColor[5]);
    for (int k = 0; k < shown; ++k) {
        const int person = persons[k];
        const QRectF rowRect(area.left(), area.top() + k * row, area.width(), row - gap);
        QRectF nameArea = rowRect;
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
        if (!fit.whole)
            rest << person;
        if (fit.lines.isEmpty())
            continue;
        // The name stands in the middle of its row beside the face, or at
        // the top of its place under it.
        const qreal h = LineHeight(fit.font) * fit.lines.size();
        const qreal top = stacked ? nameArea.top() : nameArea.top() + (nameArea.height() - h) / 2;
        const QRectF nameRect(nameArea.left(), top, nameArea.width(), h);
        b.text(WallBox::Name, nameRect, fit, nameColor, cellBox, person);
    }
    for (int k = shown; k < count; ++k)
        rest << persons[k];
    if (shown < count) {
        Fitted more;
        more.font = Sized(nameFont, MinimumPoints);
        more.lines = {MoreNamesText(in.texts->moreNames, count - shown)};
        const QRectF at(area.left(), area.top() + shown * row, area.width(), smallLine);
        if (at.bottom() <= area.bottom() + 0.01)
            b.text(WallBox::More, at, more, nameColor, cellBox);
    }
    return rest;
}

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

// The grid of a month's days in `area`: the weekday heads and a cell a day.
// Returns the persons not shown whole in their cells, in day order.
QList<int> LayoutGrid(Builder& b, const WallSheetInput& in, int month, const QRectF& area, qreal scale)
{
    const Settings& s = *in.settings;
    const Texts& t = *in.texts;
    const HolidayTable holidays(*in.holidays, in.year);
    const int first = FirstColumn(in.year, month, s.weekStart);
    const int days = QDate(in.year, month, 1).daysInMonth();
    const int weeks = (first + days + 6) / 7;
    const qreal cw = area.width() / 7;
    const qreal headHeight = std::clamp(area.height() * 0.05, 9.0, 18.0 * scale);
    const qreal ch = (area.height() - headHeight) / weeks;
    const qreal pad = std::clamp(std::min(cw, ch) * 0.04, 1.0, 3.0);

    for (int c = 0; c < 7; ++c) {
        const int slot = IsWeekendColumn(c, s.weekStart) ? 4 : 3;
        const QRectF head(area.left() + c * cw + pad, area.top(), cw - 2 * pad, headHeight - pad);
        const int w = WeekdayOfColumn(c, s.weekStart);
        const QString name = PaperMetrics(SlotFont(s, slot, 9 * scale)).horizontalAdvance(t.dayNames[size_t(w)]) < head.width()
            ? t.dayNames[size_t(w)] : t.dayShortNames[size_t(w)];
        const Fitted fit = FitText(name, SlotFont(s, slot, 9 * scale, true), head.size(), 9 * scale, MinimumPoints);
        const int box = b.text(WallBox::WeekdayHead, head, fit, ColorFromValue(s.fontColor[size_t(slot)]));
        b.at(box).align = Qt::AlignCenter;
    }

    QList<int> rest;
    for (int day = 1; day <= days; ++day) {
        const int idx = first + day - 1;
        const int wk = idx / 7;
        const int wd = idx % 7;
        SheetBox cell;
        cell.kind = WallBox::Cell;
        cell.rect = QRectF(area.left() + wd * cw + pad / 2, area.top() + headHeight + wk * ch + pad / 2, cw - pad, ch - pad);
        cell.day = day;
        const int cellBox = b.add(cell);
        const QRectF inner = cell.rect.adjusted(pad, pad, -pad, -pad);

        const int slot = DayNumberSlot(wd, s.weekStart, holidays, month, day);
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
        rest << FillCell(b, in, cellBox, people, PersonsOfDay(in, month, day), scale);
    }
    return rest;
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

QFontMetricsF PaperMetrics(const QFont& font)
{
    return QFontMetricsF(font, &PointDevice());
}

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
