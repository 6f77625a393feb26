#pragma once
// Splitting file text into lines, and keeping the bytes of lines that are not
// UTF-8 so that they can be written back exactly as they were read.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <QStringView>

#include <cstring>
#include <type_traits>

namespace almarin {

// Calls `line` with the bytes of each line of file text, split at LF, CR or
// CR LF. A last line without a line end is a line; a final line end opens no
// further line. A `line` that returns a bool stops the split with false.
template <typename Line>
void ForEachLine(const QByteArray& bytes, Line&& line)
{
    const auto take = [&line](QByteArrayView text) {
        if constexpr (std::is_same_v<decltype(line(text)), bool>) {
            return line(text);
        } else {
            line(text);
            return true;
        }
    };
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    // memchr finds the next LF once for as long as it lies ahead, and a CR
    // only up to it.
    const char* lfAt = nullptr;
    while (p < end) {
        if (lfAt == nullptr || lfAt < p) {
            lfAt = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            if (lfAt == nullptr)
                lfAt = end;
        }
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(lfAt - p)));
        const char* stop = cr != nullptr ? cr : lfAt;
        if (!take(QByteArrayView(p, stop - p)) || stop == end)
            break;
        p = stop + 1;
        if (*stop == '\r' && p < end && *p == '\n')
            ++p;
    }
}

// Whether every byte is below 0x80.
bool IsAscii(QByteArrayView bytes);

// Splits UTF-8 file text into lines (see ForEachLine).
QStringList SplitLines(const QByteArray& bytes);

// The text of UTF-8 bytes, a byte-order mark at their start included (as the
// character U+FEFF), so that the text encodes back to the same bytes.
QString DecodeUtf8Line(QByteArrayView bytes);

// The text of a line's bytes: read as UTF-8 when they are UTF-8, otherwise in
// a Latin-1 reading (every byte one character, so nothing is lost for the
// eye). `kept` receives the bytes when the text, written as UTF-8, would not
// give them back; it is left empty otherwise.
QString DecodeLine(QByteArrayView bytes, QByteArray& kept);

// The lines of file text with their kept bytes (see DecodeLine): `kept` has
// one entry per line, empty for every line that is UTF-8.
struct DecodedLines {
    QStringList texts;
    QList<QByteArray> kept;
};
DecodedLines DecodeLines(const QByteArray& bytes);

// The text of UTF-16 bytes in little- or big-endian order (an odd last byte
// left out), and the bytes of a text. Every code unit stays as it is, a lone
// surrogate too.
QString Utf16Text(QByteArrayView bytes, bool little);
QByteArray Utf16Bytes(QStringView text, bool little);

// What a line is written as: its kept bytes, or else its text in UTF-8.
inline QByteArray LineBytes(const QString& text, const QByteArray& kept)
{
    return kept.isEmpty() ? text.toUtf8() : kept;
}

} // namespace almarin
