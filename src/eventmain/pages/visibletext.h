#pragma once
// Texts cut to what a page can show before they reach the text engine, so a
// name of any length draws in the time of an ordinary one. The cut keeps
// every character whose ink can reach the visible width, so the pixels are
// those of the whole text.

#include <QFont>
#include <QStringView>

class QPaintDevice;

namespace almarin {

// Texts of up to this many UTF-16 units are drawn whole: measuring them would
// cost more than drawing them.
inline constexpr qsizetype ShortText = 64;

// No page text is longer than this many UTF-16 units when drawn. A text whose
// beginning is laid out left to right is cut where it leaves the visible width,
// far below this; this bounds the texts of other directions and of
// characters without width.
inline constexpr qsizetype MaxDrawnText = qsizetype(1) << 15;

// How many UTF-16 units of `text`, drawn in `font` on `device` from a pen at
// x 0 in a paragraph of `direction` (a painter's layout direction), draw
// every pixel the whole text draws between x 0 and `width`. The cut never
// splits a surrogate pair nor leaves a combining mark or joiner behind. Only
// a text laid out left to right is cut by the width; others (right-to-left
// scripts, direction controls) are only bounded.
qsizetype VisibleTextLength(QStringView text, const QFont& font, const QPaintDevice* device, qreal width,
                            Qt::LayoutDirection direction = Qt::LeftToRight);

// The start of `text` that is at most `MaxDrawnText` long, not splitting a
// surrogate pair: what is left off can never be drawn.
QStringView DrawableText(QStringView text);

} // namespace almarin
