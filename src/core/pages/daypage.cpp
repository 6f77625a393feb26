// The Day page: a row per visible person with photograph, birth date and
// name, the current person in the highlight colour, over the day's background
// and title. Only the part being shown is drawn, however many rows there are.

#include "core/calendar/datetext.h"
#include "core/settings/colors.h"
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

#include <algorithm>

namespace almarin {

namespace {

// What a full date and the blanks after it take in the painter's font, its
// digits the widest of the font: the column where the names of birthdays
// without a year start, as far in as those of the dated rows.
int FullDateLeadAdvance(PagePainter& pp, const DateFormat& format)
{
    QChar widest = QLatin1Char('0');
    int most = -1;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const int advance = pp.advance(QString(QLatin1Char(digit)));
        if (advance > most) {
            most = advance;
            widest = QLatin1Char(digit);
        }
    }
    const QString twoDigits(2, widest);
    return pp.advance(ComposeDateText(twoDigits, twoDigits, QString(4, widest), format) + QStringLiteral("   "));
}

} // namespace

void LayoutDayPage(QSize size, int minimumHeight, const ViewState& view, PageGeometry& g)
{
    g.cellHeight = DayRowHeight(size);
    g.cellWidth = g.cellHeight;
    const int height = DayPageHeight(g.cellHeight, view.visibleCount, minimumHeight);
    g.pageRect = QRect(0, 0, size.width(), height);
}

QString DayRowLead(const PageInputs& in, int person)
{
    return PersonDateText(in.persons.partAt(person, 8), in.texts.dateFormat) + QStringLiteral("   ");
}

QString DayRowText(const PageInputs& in, int person)
{
    return DayRowLead(in, person).append(PersonNameView(in.persons.at(person)));
}

void DrawDayPageArea(QPainter& painter, const QRect& area, PageInputs& in, const PageGeometry& g)
{
    const Settings& s = in.settings;
    const ViewState& v = in.view;
    PagePainter pp(painter, g.pageRect, area, s, in.caches);
    const QRect drawn = pp.area();
    if (drawn.isEmpty())
        return;
    painter.fillRect(drawn, Qt::white);
    pp.picture(in.backgrounds.pictures[BackgroundDay], g.pageRect);
    if (s.titleMode == 0)
        pp.title(QString::number(v.shownDay), 3);
    else if (s.titleMode == 1)
        pp.title(s.titleText, 3);

    const int h = g.cellHeight;
    if (h <= 0 || v.visibleCount <= 0 || v.visibleLast < v.visibleFirst)
        return;
    pp.setSize(h / 2);
    pp.applySlot(5);
    // Only the rows that cross the area.
    const int firstRow = std::max(0, drawn.top() / h);
    const int lastRow = std::min(v.visibleCount - 1, drawn.bottom() / h);
    QList<int> rows;  // the person of each row drawn; -1 for a range past the list's end
    for (int j = firstRow; j <= lastRow; ++j) {
        const int i = PersonAtRow(v, j);
        rows << (i < in.persons.count() ? i : -1);
    }
    QList<QImage> photos;
    if (in.caches) {
        PhotoFolder& folder = in.caches->photoFolder;
        folder.update(in.photoFolder);
        QStringList files;  // empty where the folder holds no photo of the person
        for (const int i : rows)
            files << (i >= 0 ? folder.photoFile(in.persons, i) : QString());
        photos = in.caches->photos.icons(files, pp.photoSide(h));
    }
    const QColor highlight = ColorFromValue(s.fontColor[6]);
    int yearlessNameX = -1;  // measured at the first row without a year
    for (int j = firstRow; j <= lastRow; ++j) {
        const int i = rows[j - firstRow];
        if (i < 0)
            continue;
        pp.setColor(i == v.selectedPerson ? highlight : ColorFromValue(s.fontColor[5]));
        pp.photo(photos.value(j - firstRow), QPoint(1, j * h), h);
        bool cut = false;
        const QString line = DrawableRecord(in.persons, i, pp.direction(), &cut);
        const int age = s.birthdays.showAge && !cut ? AgeReached(line, v.shownYear) : -1;
        if (!IsYearless(line)) {
            DrawPersonLine(pp, g.cellWidth, j * h, DayRowLead(in, i), PersonNameView(line), age, highlight);
            continue;
        }
        // The shorter date leaves the name in the dated rows' column.
        if (yearlessNameX < 0)
            yearlessNameX = g.cellWidth + FullDateLeadAdvance(pp, in.texts.dateFormat);
        pp.text(g.cellWidth, j * h, PersonDateText(line, in.texts.dateFormat));
        DrawPersonLine(pp, yearlessNameX, j * h, QString(), PersonNameView(line), age, highlight);
    }
}

} // namespace almarin
