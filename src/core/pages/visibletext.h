#pragma once
// Texts far longer than a page can show are cut before they reach the text
// engine, and a person's record is read only as far as its name is drawn, so a
// name of any length draws in about the time of an ordinary one.

#include <QString>
#include <QStringView>
#include <QtCore/qnamespace.h>

namespace almarin {

class PersonList;

// Texts up to this many UTF-16 units are drawn whole, with the pixels of the
// whole text: far more than any real name, and more than a page shows at a
// readable size. A longer text is cut to this many; the painter clips the rest.
inline constexpr qsizetype MaxDrawnText = 1000;

// What of `text` to draw in a paragraph of `direction` (a painter's layout
// direction): a text up to MaxDrawnText whole; of a longer one its start in
// a left-to-right paragraph and its end in a right-to-left one, never
// splitting a surrogate pair. An automatic direction is the one Qt finds at
// the start of the text.
QStringView DrawableText(QStringView text, Qt::LayoutDirection direction);

// The person record at `index` with its name cut by DrawableText (`cut` set
// then), read without decoding the rest of a long name.
QString DrawableRecord(const PersonList& persons, int index, Qt::LayoutDirection direction, bool* cut = nullptr);

} // namespace almarin
