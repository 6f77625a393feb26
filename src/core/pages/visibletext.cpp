/*
 * Cuts over-long texts before drawing. DrawableText keeps the first or last MaxDrawnText units,
 * chosen by the paragraph direction, and moves the cut one unit inward when it would fall between
 * a high and a low surrogate. DrawableRecord reads a person's record only up to the cut. For a
 * right-to-left name it reads the record's end separately, so the kept tail is the part that is
 * drawn.
 */
#include "visibletext.h"

#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"

#include <algorithm>

namespace almarin {

namespace {

// True when position `at` lies between the two halves of a surrogate pair, so a cut there would
// split one character.
bool SplitsPair(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate();
}

// An automatic direction is the one Qt finds for the text's start.
bool RightToLeft(QStringView text, Qt::LayoutDirection direction)
{
    if (direction == Qt::LayoutDirectionAuto)
        return text.first(std::min(text.size(), MaxDrawnText)).isRightToLeft();
    return direction == Qt::RightToLeft;
}

} // namespace

QStringView DrawableText(QStringView text, Qt::LayoutDirection direction)
{
    if (text.size() <= MaxDrawnText)
        return text;
    if (RightToLeft(text, direction)) {
        // Example: a 1500-unit right-to-left text keeps units 500 to 1499, or 501 to 1499 when
        // unit 500 is the low half of a pair.
        const qsizetype from = text.size() - MaxDrawnText;
        return text.sliced(SplitsPair(text, from) ? from + 1 : from);
    }
    return text.first(SplitsPair(text, MaxDrawnText) ? MaxDrawnText - 1 : MaxDrawnText);
}

QString DrawableRecord(const PersonList& persons, int index, Qt::LayoutDirection direction, bool* cut)
{
    // The eight date characters and one unit past the bound tell whether the
    // name is cut.
    QString start = persons.partAt(index, 8 + MaxDrawnText + 1);
    const QStringView name = PersonNameView(start);
    if (cut)
        *cut = name.size() > MaxDrawnText;
    if (name.size() <= MaxDrawnText)
        return start;
    // The length of what precedes the name in the record, i.e. its date characters, which are kept
    // whole in both branches.
    const qsizetype date = start.size() - name.size();
    if (!RightToLeft(name, direction)) {
        start.truncate(date + DrawableText(name, Qt::LeftToRight).size());
        return start;
    }
    const QString end = persons.partAt(index, MaxDrawnText + 1, true);
    return start.first(date).append(DrawableText(end, Qt::RightToLeft));
}

} // namespace almarin
