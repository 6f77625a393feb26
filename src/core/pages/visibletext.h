#pragma once
// Names far longer than any page is wide are cut before they reach the text
// engine, so a name of any length draws in about the time of an ordinary one.

#include <QStringView>
#include <QtCore/qnamespace.h>

namespace almarin {

// Texts up to this many UTF-16 units are drawn whole, with the pixels of the
// whole text: more characters than the widest page has pixels, and far more
// than any real name. A longer text is cut to this many; the painter clips
// the rest.
inline constexpr qsizetype MaxDrawnText = 8192;

// What of `text` to draw in a paragraph of `direction` (a painter's layout
// direction): a text up to MaxDrawnText whole; of a longer one its start in
// a left-to-right paragraph and its end in a right-to-left one, never
// splitting a surrogate pair. An automatic direction is the one Qt finds at
// the start of the text.
QStringView DrawableText(QStringView text, Qt::LayoutDirection direction);

} // namespace almarin
