#pragma once
// Characters of a valid UTF-8 line ranked as the list compares them (see
// foldedcompare.h): by their folded UTF-16 code units, a character outside
// the basic plane by its high surrogate as it is and the low surrogate of its
// folded form. Two characters compare as their ranks.

#include <QChar>

namespace almarin {

// The highest rank, plus one: ranks fit in 21 bits.
inline constexpr quint32 CharacterRanks = 0xFFFF - 0xE000 + 0xD800 + 0x100000 + 1;

// Reads the character at `cursor` (moved past it) and gives its rank; false
// where it has none (a surrogate read from bytes, a value beyond Unicode).
inline bool NextCharacterRank(const uchar* line, quint32 size, quint32& cursor, quint32& rank)
{
    const uchar lead = line[cursor++];
    char32_t c = lead;
    if (lead >= 0x80) {
        int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        c = lead & (0x3F >> more);
        while (more-- > 0 && cursor < size)
            c = (c << 6) | (line[cursor++] & 0x3F);
    }
    const char32_t folded = QChar::toCaseFolded(c);
    if (!QChar::requiresSurrogates(c)) {
        // Units of the basic plane rank as themselves, below the high
        // surrogates, or above every character outside the plane.
        const char16_t unit = char16_t(folded);
        if (unit >= 0xD800 && unit < 0xE000)
            return false;
        rank = unit < 0xD800 ? unit : unit - 0xE000 + 0xD800 + 0x100000;
        return true;
    }
    if (c > 0x10FFFF)
        return false;
    const quint32 high = QChar::highSurrogate(c);
    const quint32 low = QChar::lowSurrogate(folded);
    rank = 0xD800 + (high - 0xD800) * 0x400 + (low - 0xDC00);
    return true;
}

} // namespace almarin
