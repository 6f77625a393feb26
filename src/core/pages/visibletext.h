#pragma once
// Texts cut to what a page can show before they reach the text engine, so a
// name of any length draws in the time of an ordinary one. What is kept draws
// the pixels of the whole text in the visible width, in either paragraph
// direction and with right-to-left words anywhere in it.

#include <QFont>
#include <QString>
#include <QStringView>

#include <optional>

class QPaintDevice;

namespace almarin {

// Texts of up to this many UTF-16 units are drawn whole: measuring them would
// cost more than drawing them.
inline constexpr qsizetype ShortText = 64;

// No page text is longer than about this many UTF-16 units when drawn. Texts
// are cut far below it by the width; this bounds texts of characters without
// width and the few whose order the cut cannot follow (see VisibleText).
inline constexpr qsizetype MaxDrawnText = qsizetype(1) << 15;

// What to draw instead of `text` when it is drawn in `font` on `device` from a
// pen at x 0 (its left end) in a paragraph of `direction` (a painter's layout
// direction) and only x 0 to `width` can be seen: nothing when the whole text
// is to be drawn, else the characters whose ink can reach that width, in
// their order. They draw every pixel the whole text draws there: a
// left-to-right paragraph shows the start of the text, a right-to-left one
// its end, and a run of the other direction that crosses the edge shows its
// own start or end. Characters are never split (surrogate pairs, combining
// marks, joiners).
//
// Where that cannot be made sure, the text is drawn whole when it is at most
// 4 * MaxDrawnText long, else bounded to about MaxDrawnText units at the end
// that shows: texts with embedding, override or isolate controls
// (U+202A..U+202E, U+2066..U+2069), texts where a pair of brackets would reach
// across a cut or the text opens more than 63 brackets at a time (the pairs
// take their direction from what lies between them), and texts that stay
// without a letter to cut at for longer than MaxDrawnText where they cross
// the edge.
std::optional<QString> VisibleText(QStringView text, const QFont& font, const QPaintDevice* device, qreal width,
                                   Qt::LayoutDirection direction = Qt::LeftToRight);

// The start of `text` that is at most `MaxDrawnText` long, not splitting a
// surrogate pair.
QStringView DrawableText(QStringView text);

} // namespace almarin
