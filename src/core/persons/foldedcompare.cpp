/*
 * Builds case-folded sort keys and compares them. Each UTF-16 unit is folded and written as its
 * own UTF-8 sequence, so the byte order of two keys follows the order of their UTF-16 units and
 * CompareFoldedKeys can use memcmp, with the shorter key first on a tie. The UTF-8 overload folds
 * ASCII byte by byte and, at the first non-ASCII byte, decodes the line and uses the UTF-16
 * overload.
 */
#include "foldedcompare.h"

#include "core/files/textlines.h"

#include <QChar>

#include <algorithm>
#include <cstring>

namespace almarin {

namespace {

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// One UTF-16 code unit as UTF-8 (a surrogate as a three-byte sequence).
void PutUnit(char*& to, char16_t unit)
{
    if (unit < 0x80) {
        *to++ = char(unit);
    } else if (unit < 0x800) {
        *to++ = char(0xC0 | (unit >> 6));
        *to++ = char(0x80 | (unit & 0x3F));
    } else {
        *to++ = char(0xE0 | (unit >> 12));
        *to++ = char(0x80 | ((unit >> 6) & 0x3F));
        *to++ = char(0x80 | (unit & 0x3F));
    }
}

} // namespace

bool AppendFoldedKey(QStringView text, QByteArray& keys)
{
    const qsizetype from = keys.size();
    // Three bytes per unit is the most PutUnit writes, so the buffer never grows inside the loop;
    // the last resize trims the unused tail.
    keys.resize(from + 3 * text.size());
    char* to = keys.data() + from;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            *to++ = FoldAscii(char(u));
        } else if (!QChar::isSurrogate(u)) {
            PutUnit(to, char16_t(QChar::toCaseFolded(char32_t(u))));
        } else {
            // A low surrogate first, or a high one at the end or without a low one after it, is a
            // lone surrogate.
            if (!QChar::isHighSurrogate(u) || i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return false;
            const char32_t c = QChar::toCaseFolded(QChar::surrogateToUcs4(u, text[++i].unicode()));
            PutUnit(to, QChar::highSurrogate(c));
            PutUnit(to, QChar::lowSurrogate(c));
        }
    }
    keys.resize(to - keys.constData());
    return true;
}

bool AppendFoldedKey(QByteArrayView utf8, QByteArray& keys)
{
    const qsizetype from = keys.size();
    keys.resize(from + utf8.size());
    char* to = keys.data() + from;
    for (const char c : utf8) {
        if (uchar(c) >= 0x80) {
            // Drops the ASCII bytes already written, so the decoding pass starts from the key
            // buffer as it was.
            keys.resize(from);
            return AppendFoldedKey(DecodeUtf8Line(utf8), keys);
        }
        *to++ = FoldAscii(c);
    }
    return true;
}

int CompareFoldedKeys(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    if (const int c = n > 0 ? std::memcmp(a.data(), b.data(), size_t(n)) : 0)
        return c;
    // Equal up to the shorter length: the shorter key is a prefix of the other and sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace almarin
