#pragma once
// Comparing texts without regard to letter case, straight from their UTF-8
// bytes: the same order as QString::compare with Qt::CaseInsensitive on the
// decoded texts, without decoding them. Lines of a family tree mostly differ
// in ASCII characters (the date digits, Latin names), which are compared as
// bytes; from the first other character on, characters are folded one by one
// as Qt folds them.

#include <QByteArrayView>
#include <QStringView>

namespace almarin {

// Both views must be valid UTF-8. Negative, zero or positive.
int CompareUtf8Folded(QByteArrayView a, QByteArrayView b);

// Whether every byte is below 0x80.
bool IsAscii(QByteArrayView bytes);

// Compares the first prefix.size() characters of the UTF-8 text `line` (all of
// it when it is shorter) with `prefix`, which must be ASCII.
int CompareUtf8HeadFolded(QByteArrayView line, QStringView prefix);

} // namespace almarin
