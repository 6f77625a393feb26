#pragma once
// Case-folded sort keys: a text folded once as Qt's case-insensitive
// comparison folds it, each character by QChar::toCaseFolded, and kept as
// CESU-8 (each UTF-16 code unit encoded as UTF-8 on its own), whose byte
// order is the order of UTF-16 code units: memcmp compares two keys as
// QString::compare with Qt::CaseInsensitive compares their texts, and ASCII
// takes a byte a character. (QString::toCaseFolded gives the same units, but
// replaces lone surrogates and allocates a string per text.)

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace almarin {

// Appends the key of the text to `keys`. False for a text with a lone
// surrogate (only a UTF-16 file holds one), which Qt's comparison orders by
// other rules; `keys` then holds part of it.
bool AppendFoldedKey(QStringView text, QByteArray& keys);
// The same for a line's UTF-8 bytes: ASCII is folded as it stands, other
// text decoded first (a byte-order mark at its start is the character U+FEFF).
bool AppendFoldedKey(QByteArrayView utf8, QByteArray& keys);

// Negative, zero or positive, as the texts of two keys compare.
int CompareFoldedKeys(QByteArrayView a, QByteArrayView b);

} // namespace almarin
