/*
 * Decodes ANSEL bytes into Unicode text. Bytes below 0x80 pass through, bytes from 0xA0 on map
 * through the High table, and anything unassigned becomes the replacement character. Entries from
 * 0xE0 on are combining marks that stand before their letter in ANSEL. DecodeAnsel holds them
 * until the next character, appends them after it and then composes the text to NFC.
 */
#include "ansel.h"

#include <array>

namespace almarin {

namespace {

// 0xA0 to 0xFF; 0 where ANSEL assigns nothing.
constexpr std::array<char16_t, 96> High = {
    // A0
    0, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,
    // B0
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,
    0x0131, 0x00A3, 0x00F0, 0, 0x01A1, 0x01B0, 0x25A1, 0x25A0,
    // C0
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,
    0x20AC, 0, 0, 0, 0, 0x0065, 0x006F, 0x00DF,
    // D0
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // E0: combining marks
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,
    // F0
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,
    0x031C, 0x032E, 0xFE22, 0xFE23, 0, 0, 0x0313, 0,
};

// A zero entry at 0xE0 or above is no mark; the decoder then turns that byte into the replacement
// character.
bool IsMark(unsigned char b)
{
    return b >= 0xE0 && High[b - 0xA0] != 0;
}

} // namespace

QString DecodeAnsel(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    QString marks;  // diacritics waiting for their letter
    bool plain = true;  // nothing to compose
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (IsMark(b)) {
            marks += QChar(High[b - 0xA0]);
            plain = false;
            continue;
        }
        // A line end drops pending marks, so a diacritic never lands on the first letter of the
        // next line.
        if (b == '\n' || b == '\r') {
            marks.clear();
            text += QLatin1Char(char(b));
            continue;
        }
        if (b < 0x80)
            text += QLatin1Char(char(b));
        else if (b >= 0xA0 && High[b - 0xA0] != 0)
            text += QChar(High[b - 0xA0]);
        else
            text += QChar(QChar::ReplacementCharacter);
        // Unicode wants a mark after its base, so a mark byte followed by 'e' gives 'e' and then
        // the mark; marks before an unassigned byte attach to the replacement character.
        if (!marks.isEmpty()) {
            text += marks;
            marks.clear();
        }
    }
    // Composition runs only when a mark was seen; marks still pending at the end of the bytes are
    // dropped.
    return plain ? text : text.normalized(QString::NormalizationForm_C);
}

} // namespace almarin
