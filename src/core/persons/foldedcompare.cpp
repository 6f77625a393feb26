#include "foldedcompare.h"

#include "core/files/textlines.h"

#include <QChar>

#include <algorithm>
#include <cstring>

namespace almarin {

namespace {

void PutUnit(char*& to, char16_t unit)
{
    *to++ = char(unit >> 8);
    *to++ = char(unit & 0xFF);
}

} // namespace

bool AppendFoldedKey(QStringView text, QByteArray& keys)
{
    const qsizetype from = keys.size();
    keys.resize(from + 2 * text.size());
    char* to = keys.data() + from;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            PutUnit(to, u >= u'A' && u <= u'Z' ? char16_t(u - u'A' + u'a') : u);
        } else if (!QChar::isSurrogate(u)) {
            PutUnit(to, char16_t(QChar::toCaseFolded(char32_t(u))));
        } else {
            if (!QChar::isHighSurrogate(u) || i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return false;
            const char32_t c = QChar::toCaseFolded(QChar::surrogateToUcs4(u, text[++i].unicode()));
            PutUnit(to, QChar::highSurrogate(c));
            PutUnit(to, QChar::lowSurrogate(c));
        }
    }
    return true;
}

bool AppendFoldedKey(QByteArrayView utf8, QByteArray& keys)
{
    const qsizetype from = keys.size();
    keys.resize(from + 2 * utf8.size());
    char* to = keys.data() + from;
    for (const char c : utf8) {
        if (uchar(c) >= 0x80) {
            keys.resize(from);
            return AppendFoldedKey(DecodeUtf8Line(utf8), keys);
        }
        PutUnit(to, char16_t(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    return true;
}

int CompareFoldedKeys(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    if (const int c = n > 0 ? std::memcmp(a.data(), b.data(), size_t(n)) : 0)
        return c;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace almarin
