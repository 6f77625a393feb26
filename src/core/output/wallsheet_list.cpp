// The wall calendar's lists of names (the month's list, the cover's small
// months): entries flowed down columns at the largest size that holds them.

#include "wallsheetparts.h"

#include "core/pages/birthdays.h"
#include "core/texts/texts.h"

#include <algorithm>

namespace almarin::wall {

// Sizes are tried from `largest` down in half points; the result is the height used below the
// area's top. With place false only `largest` is tried: nothing is added, and *all tells whether
// every entry fitted, which the month sheet's search uses to measure.
qreal Builder::list(const QList<Entry>& entries, const QRectF& area, qreal columnWidth, qreal largest, int parent,
                    const QColor& color, bool place, bool* all)
{
    if (entries.isEmpty() || area.width() <= 0 || area.height() <= 0)
        return 0;
    // As many columns of columnWidth as fit, at least one, share the width equally; e.g. 300
    // points at 95 give three columns of 100 with a gap of 6.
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
            // An entry keeps at most three lines, the third cut with an ellipsis.
            if (lines.size() > 3) {
                lines = lines.mid(0, 3);
                lines.last() = PaperMetrics(font).elidedText(lines.last() + QStringLiteral("…"), Qt::ElideRight, width - gap);
            }
            const qreal h = lh * lines.size();
            // An entry that does not fit below the column's last one starts the next column.
            if (y + h > area.height()) {
                ++column;
                y = 0;
            }
            // The flow stops at the first entry that fits nowhere, so later entries are not tried
            // and the order is kept.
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
        // When placing and not yet at MinimumPoints, the next half point smaller is tried.
        if (placed < entries.size() && !last && place)
            continue;
        if (placed < entries.size()) {
            // Even the smallest text holds not all: the last entries
            // make room for "+N more".
            const qreal lh6 = LineHeight(font);
            // Entries are dropped from the end until a line fits below the last one; the dropped
            // ones count in "+N more".
            while (!boxes.isEmpty() && boxes.last().rect.bottom() + lh6 > area.bottom()) {
                boxes.removeLast();
                --placed;
            }
            // "+N more" goes under the last kept entry, or at the area's top-left when none is
            // left.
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

} // namespace almarin::wall
