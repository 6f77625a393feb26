/*
 * Decodes the bytes of an imported file into text and records which encoding was used.
 * DecodeImportText tries a byte-order mark first (found by MarkOf), then strict UTF-8, then
 * windows-1251. UTF-32 is decoded by hand in DecodeUtf32. Other marked encodings go through
 * QStringDecoder, and ReplaceLoneSurrogates then cleans the result. ImportEncodingName gives the
 * display name of the encoding chosen.
 */
#include "importtext.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <optional>

namespace almarin {

namespace {

// Pairs the encoding reported to the caller with the Qt converter that decodes it.
struct Mark {
    ImportEncoding encoding;
    QStringConverter::Encoding converter;
};

// The encoding a byte-order mark at the start names, if any.
std::optional<Mark> MarkOf(QByteArrayView bytes)
{
    // Input shorter than the mark never matches, so empty input yields no mark.
    const auto starts = [bytes](std::initializer_list<unsigned char> mark) {
        if (bytes.size() < qsizetype(mark.size()))
            return false;
        qsizetype i = 0;
        for (unsigned char b : mark)
            if (static_cast<unsigned char>(bytes[i++]) != b)
                return false;
        return true;
    };
    // UTF-32 first: its little-endian mark begins with UTF-16's.
    if (starts({0xFF, 0xFE, 0x00, 0x00}))
        return Mark{ImportEncoding::Utf32LittleEndian, QStringConverter::Utf32LE};
    if (starts({0x00, 0x00, 0xFE, 0xFF}))
        return Mark{ImportEncoding::Utf32BigEndian, QStringConverter::Utf32BE};
    if (starts({0xEF, 0xBB, 0xBF}))
        return Mark{ImportEncoding::Utf8WithMark, QStringConverter::Utf8};
    if (starts({0xFF, 0xFE}))
        return Mark{ImportEncoding::Utf16LittleEndian, QStringConverter::Utf16LE};
    if (starts({0xFE, 0xFF}))
        return Mark{ImportEncoding::Utf16BigEndian, QStringConverter::Utf16BE};
    return std::nullopt;
}

// UTF-32 after its mark. Qt's decoder turns a value beyond U+10FFFF into a
// broken surrogate pair, so the values are checked here: one that is no
// character, and bytes short of a last value, become U+FFFD.
QString DecodeUtf32(QByteArrayView bytes, bool little)
{
    QString text;
    text.reserve(bytes.size() / 4);
    // Starts at 4 to skip the mark. With 10 bytes, i=4 reads bytes 4 to 7; at i=8, 8+4 exceeds 10,
    // so one U+FFFD is added and the loop ends.
    for (qsizetype i = 4; i < bytes.size(); i += 4) {
        if (i + 4 > bytes.size()) {
            text += QChar::ReplacementCharacter;
            break;
        }
        char32_t value = 0;
        for (int k = 0; k < 4; ++k)
            value |= char32_t(uchar(bytes[i + k])) << (little ? 8 * k : 8 * (3 - k));
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            value = QChar::ReplacementCharacter;
        // A value above 0xFFFF, such as 0x1F600, becomes a surrogate pair of two UTF-16 units.
        text += QStringView(QChar::fromUcs4(value));
    }
    return text;
}

} // namespace

ImportText DecodeImportText(QByteArrayView bytes)
{
    ImportText result;
    if (const std::optional<Mark> mark = MarkOf(bytes)) {
        result.encoding = mark->encoding;
        // DecodeUtf32 skips the four mark bytes itself.
        if (mark->converter == QStringConverter::Utf32LE || mark->converter == QStringConverter::Utf32BE) {
            result.text = DecodeUtf32(bytes, mark->converter == QStringConverter::Utf32LE);
            return result;
        }
        // The decoder drops the mark itself.
        QStringDecoder decoder(mark->converter, QStringConverter::Flag::Default);
        result.text = decoder.decode(bytes);
        // Applied to every marked result that is not UTF-32, including UTF-8 with a mark.
        ReplaceLoneSurrogates(result.text);
        return result;
    }
    // Empty input is valid UTF-8, so it is reported as Utf8 with empty text.
    if (bytes.isValidUtf8()) {
        result.encoding = ImportEncoding::Utf8;
        result.text = QString::fromUtf8(bytes);
        return result;
    }
    result.encoding = ImportEncoding::Windows1251;
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    // On failure the encoding still reads Windows1251 and the text stays empty.
    if (!decoder.isValid()) {
        result.error = QCoreApplication::translate(
            "ImportText", "the text is not UTF-8, and this build of Qt cannot read the encoding windows-1251");
        return result;
    }
    result.text = decoder.decode(bytes);
    return result;
}

void ReplaceLoneSurrogates(QString& text)
{
    // Valid UTF-16 holds no unpaired surrogate, so the scan is not needed.
    if (text.isValidUtf16())
        return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is kept as a pair, and both are skipped. A low
        // surrogate first, or a high one at the end, is replaced.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

QString ImportEncodingName(ImportEncoding encoding)
{
    switch (encoding) {
    case ImportEncoding::Utf8: return QStringLiteral("UTF-8");
    case ImportEncoding::Utf8WithMark: return QStringLiteral("UTF-8 with byte-order mark");
    case ImportEncoding::Utf16LittleEndian: return QStringLiteral("UTF-16LE");
    case ImportEncoding::Utf16BigEndian: return QStringLiteral("UTF-16BE");
    case ImportEncoding::Utf32LittleEndian: return QStringLiteral("UTF-32LE");
    case ImportEncoding::Utf32BigEndian: return QStringLiteral("UTF-32BE");
    case ImportEncoding::Windows1251: return QStringLiteral("windows-1251");
    }
    // Reached only for a value outside the enumerators; it gives an empty name.
    return {};
}

} // namespace almarin
