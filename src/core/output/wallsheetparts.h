#pragma once
// The inside of the wall calendar's layout, shared by its files (not for
// other callers): text fitted in points of paper, the builder that adds a
// sheet's boxes, and the month's grid of day cells.

#include "wallsheet.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace almarin {

class PersonList;

namespace wall {

inline constexpr qreal MinimumPoints = 6;   // the smallest text printed
inline constexpr qreal MinimumPhoto = 14;   // about 5 mm

// The font of a settings slot at a size in points of paper.
QFont SlotFont(const Settings& s, int slot, qreal points, bool bold = false);
QFont Sized(QFont font, qreal points);
// The text broken into lines of at most `width`, words kept whole where
// they fit, else broken anywhere.
QStringList Wrap(const QString& text, const QFont& font, qreal width);
qreal LineHeight(const QFont& font);

// A text fitted into a box: the largest size from `largest` down to
// `smallest` at which it fits on one line, else wrapped at `smallest`; what
// still does not fit is elided on its last line.
struct Fitted {
    QFont font;
    QStringList lines;
    bool whole = true;  // nothing elided
};
Fitted FitText(const QString& text, QFont font, QSizeF box, qreal largest, qreal smallest);

// The column of the month's first day, 0 for the week's first.
int FirstColumn(int year, int month, int weekStart);
// The person's name, with the age reached in the year when asked for.
QString NameWithAge(const PersonList& persons, int person, int year, bool showAge);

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
               const QColor& color, bool place, bool* all = nullptr);

private:
    const WallSheetInput& m_in;
    const Settings& m_s;
    WallSheet& m_sheet;
};

// The grid of a month's days in `area`: the weekday heads and a cell a day,
// each with its persons. Returns the persons not shown whole in their cells,
// in day order.
QList<int> LayoutGrid(Builder& b, const WallSheetInput& in, int month, const QRectF& area, qreal scale);

} // namespace wall

} // namespace almarin
