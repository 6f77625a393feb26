#pragma once
// ANSEL (ANSI Z39.47 with the GEDCOM additions), the 8-bit character set of
// older genealogy files, whose combining diacritics stand before their letter;
// the text comes out in Unicode NFC.

#include <QByteArrayView>
#include <QString>

namespace almarin {

// Bytes ANSEL does not assign become U+FFFD; a diacritic with no letter
// after it (at a line end or the end) is dropped.
QString DecodeAnsel(QByteArrayView bytes);

} // namespace almarin
