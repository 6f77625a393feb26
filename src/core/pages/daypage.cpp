// The Day page: a row per visible person with photograph, birth date and
// name, the current person in the highlight colour, over the day's background
// and title. Only the part being shown is drawn, however many rows there are.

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
    for (int j = firstRow; j <= lastRow; ++j) {
        const int i = rows[j - firstRow];
        if (i < 0)
            continue;
        pp.setColor(i == v.selectedPerson ? highlight : ColorFromValue(s.fontColor[5]));
        pp.photo(photos.value(j - firstRow), QPoint(1, j * h), h);
        bool cut = false;
        const QString line = DrawableRecord(in.persons, i, pp.direction(), &cut);
        const int age = s.birthdays.showAge && !cut ? AgeReached(line, v.shownYear) : -1;
        DrawPersonLine(pp, g.cellWidth, j * h, DayRowLead(in, i), PersonNameView(line), age, highlight);
    }
}

} // namespace almarin
