#pragma once
// The text of a file another program wrote: its encoding found by its
// byte-order mark, else UTF-8 when the bytes are UTF-8, else Windows-1251
// (the 8-bit encoding of the exports our users have), decoded by Qt's
// converter; and the lines of that text.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace almarin {

enum class ImportEncoding {
    Utf8,
    Utf8WithMark,
    Utf16LittleEndian,
    Utf16BigEndian,
    Utf32LittleEndian,
    Utf32BigEndian,
    Windows1251,
};

struct ImportText {
    QString text;  // without the byte-order mark
    ImportEncoding encoding = ImportEncoding::Utf8;
    QString error;  // set when the file's encoding cannot be decoded here
};

ImportText DecodeImportText(QByteArrayView bytes);

// Qt's UTF-16 decoder passes on a surrogate without its other half, which no
// file can store: each becomes U+FFFD, as other bytes that are no character.
void ReplaceLoneSurrogates(QString& text);

// The encoding's usual name ("UTF-8", "UTF-16LE", "windows-1251").
QString ImportEncodingName(ImportEncoding encoding);

// Calls `line` with each line of the text, split at LF, CR or CR LF. A last
// line without a line end is a line; a final line end opens no further line.
template <typename Line>
void ForEachTextLine(QStringView text, Line&& line)
{
    const QChar* data = text.data();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        line(QStringView(data + start, i - start));
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        line(QStringView(data + start, size - start));
}

} // namespace almarin
