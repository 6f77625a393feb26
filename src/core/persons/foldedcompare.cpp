#include "foldedcompare.h"

#include <QChar>

#include <algorithm>
#include <cstring>
#include <utility>

namespace almarin {

namespace {

uchar FoldAscii(uchar c)
{
    return c >= 'A' && c <= 'Z' ? uchar(c - 'A' + 'a') : c;
}

// The folded UTF-16 code units of valid UTF-8, one at a time, as Qt's
// case-insensitive comparison sees them: a character outside the basic plane
// gives its high surrogate as it is and the low surrogate of its folded form.
class FoldedUnits {
public:
    FoldedUnits(const uchar* from, const uchar* end) : m_at(from), m_end(end) {}

    bool next(char16_t& unit)
    {
        if (m_pending) {
            unit = std::exchange(m_pending, char16_t(0));
            return true;
        }
        if (m_at == m_end)
            return false;
        const char32_t c = decode();
        const char32_t folded = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(c)) {
            unit = QChar::highSurrogate(c);
            m_pending = QChar::lowSurrogate(folded);
        } else {
            unit = char16_t(folded);
        }
        return true;
    }

private:
    char32_t decode()
    {
        const uchar lead = *m_at++;
        if (lead < 0x80)
            return lead;
        int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        char32_t c = lead & (0x3F >> more);
        while (more-- > 0 && m_at != m_end)
            c = (c << 6) | (*m_at++ & 0x3F);
        return c;
    }

    const uchar* m_at;
    const uchar* m_end;
    char16_t m_pending = 0;
};

int CompareFoldedFrom(const uchar* a, const uchar* aEnd, const uchar* b, const uchar* bEnd)
{
    FoldedUnits x(a, aEnd), y(b, bEnd);
    for (;;) {
        char16_t u = 0, v = 0;
        const bool hasU = x.next(u);
        const bool hasV = y.next(v);
        if (!hasU || !hasV)
            return hasU == hasV ? 0 : (hasU ? 1 : -1);
        if (u != v)
            return u < v ? -1 : 1;
    }
}

} // namespace

bool IsAscii(QByteArrayView bytes)
{
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; n > 0; ++p, --n)
        if (uchar(*p) >= 0x80)
            return false;
    return true;
}

int CompareUtf8Folded(QByteArrayView a, QByteArrayView b)
{
    const auto* x = reinterpret_cast<const uchar*>(a.data());
    const auto* y = reinterpret_cast<const uchar*>(b.data());
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    // Lines of one day often share long beginnings: skip equal bytes a word
    // at a time.
    while (i + 8 <= n) {
        quint64 u, v;
        std::memcpy(&u, x + i, 8);
        std::memcpy(&v, y + i, 8);
        if (u != v)
            break;
        i += 8;
    }
    for (; i < n; ++i) {
        const uchar p = x[i];
        const uchar q = y[i];
        if (p == q)
            continue;
        if (p >= 0x80 || q >= 0x80)
            break;
        const uchar fp = FoldAscii(p);
        const uchar fq = FoldAscii(q);
        if (fp != fq)
            return fp < fq ? -1 : 1;
    }
    if (i == n)
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    // Everything before differs at most in the case of ASCII letters, so both
    // texts are at the same place of the same character: go back to its start
    // and fold character by character from there.
    while (i > 0 && (x[i] & 0xC0) == 0x80)
        --i;
    return CompareFoldedFrom(x + i, x + a.size(), y + i, y + b.size());
}

int CompareUtf8HeadFolded(QByteArrayView line, QStringView prefix)
{
    const auto* x = reinterpret_cast<const uchar*>(line.data());
    const qsizetype n = prefix.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i == line.size())
            return -1;
        const uchar p = x[i];
        if (p >= 0x80) {
            // From here on the characters of the line are longer than a byte;
            // compare what is left of the head by units.
            FoldedUnits rest(x + i, x + line.size());
            for (qsizetype k = i; k < n; ++k) {
                char16_t u = 0;
                if (!rest.next(u))
                    return -1;
                const char16_t v = char16_t(QChar::toCaseFolded(prefix[k].unicode()));
                if (u != v)
                    return u < v ? -1 : 1;
            }
            return 0;
        }
        const uchar fp = FoldAscii(p);
        const uchar fq = FoldAscii(uchar(prefix[i].unicode()));
        if (fp != fq)
            return fp < fq ? -1 : 1;
    }
    return 0;
}

} // namespace almarin
