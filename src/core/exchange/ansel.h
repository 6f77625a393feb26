#pragma once
// ANSEL (ANSI Z39.47), the 8-bit character set older genealogy files are
// written in: ASCII below 0x80, spacing letters and signs from 0xA1 to 0xCF
// (with the GEDCOM additions), and combining diacritics from 0xE0 to 0xFE
// that stand before the letter they mark. The text comes out composed (NFC),
// so "e" with an acute accent is one character as a user types it.

#include <QByteArrayView>
#include <QString>

namespace almarin {

// Bytes ANSEL does not assign become U+FFFD; a diacritic with no letter
// after it (at a line end or the end) is dropped.
QString DecodeAnsel(QByteArrayView bytes);

} // namespace almarin
