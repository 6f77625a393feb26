#include "textlines.h"

#include <algorithm>

namespace almarin {

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

QStringList SplitLines(const QByteArray& bytes)
{
    QStringList lines;
    ForEachLine(bytes, [&lines](QByteArrayView line) { lines.append(QString::fromUtf8(line)); });
    return lines;
}

QString DecodeUtf8Line(QByteArrayView bytes)
{
    // The decoder takes a byte-order mark at the start for a mark and drops
    // it; inside a file's text it is a character like any other.
    static constexpr char Mark[] = "\xEF\xBB\xBF";
    if (!bytes.isEmpty() && bytes.front() == Mark[0] && bytes.startsWith(QByteArrayView(Mark, 3))) {
        QString text;
        text.reserve(bytes.size());
        text += QChar(0xFEFF);
        text += QString::fromUtf8(bytes.sliced(3));
        return text;
    }
    return QString::fromUtf8(bytes);
}

QString DecodeLine(QByteArrayView bytes, QByteArray& kept)
{
    kept.clear();
    if (!bytes.isValidUtf8()) {
        kept = bytes.toByteArray();
        return QString::fromLatin1(bytes);
    }
    // Valid UTF-8 decodes to a text that encodes back to the same bytes.
    return DecodeUtf8Line(bytes);
}

DecodedLines DecodeLines(const QByteArray& bytes)
{
    DecodedLines lines;
    ForEachLine(bytes, [&lines](QByteArrayView line) {
        QByteArray kept;
        lines.texts.append(DecodeLine(line, kept));
        lines.kept.append(std::move(kept));
    });
    return lines;
}

QString Utf16Text(QByteArrayView bytes, bool little)
{
    const auto* in = reinterpret_cast<const uchar*>(bytes.data());
    QString text(bytes.size() / 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = little ? char16_t(in[2 * i] | (in[2 * i + 1] << 8)) : char16_t((in[2 * i] << 8) | in[2 * i + 1]);
    return text;
}

QByteArray Utf16Bytes(QStringView text, bool little)
{
    QByteArray bytes(2 * text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = char(little ? u & 0xFF : u >> 8);
        *out++ = char(little ? u >> 8 : u & 0xFF);
    }
    return bytes;
}

} // namespace almarin
