#include "visibletext.h"

namespace almarin {

namespace {

bool SplitsPair(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate();
}

} // namespace

QStringView DrawableText(QStringView text, Qt::LayoutDirection direction)
{
    if (text.size() <= MaxDrawnText)
        return text;
    if (direction == Qt::LayoutDirectionAuto)
        direction = text.first(MaxDrawnText).isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (direction == Qt::RightToLeft) {
        const qsizetype from = text.size() - MaxDrawnText;
        return text.sliced(SplitsPair(text, from) ? from + 1 : from);
    }
    return text.first(SplitsPair(text, MaxDrawnText) ? MaxDrawnText - 1 : MaxDrawnText);
}

} // namespace almarin
