// The text of a GEDCOM file: its character set found by a byte-order mark,
// UTF-16's first character or the header's CHAR line, and the bytes decoded
// (ANSEL by our own table, the others by Qt).

#include "gedcom.h"

#include "ansel.h"
#include "gedcomrecords.h"
#include "importtext.h"

#include <QStringDecoder>

#include <algorithm>

namespace almarin {

// Decodes no more than the first 256 bytes by the same rules as a whole file, so a file with a
// byte-order mark or UTF-16 is still recognised.
bool LooksLikeGedcom(QByteArrayView start)
{
    const QByteArrayView head = start.first(std::min<qsizetype>(start.size(), 256));
    const GedcomText text = DecodeGedcomText(head);
    // A character set not read here is found out later, with its reason.
    const QString decoded = text.error.isEmpty() ? text.text : QString::fromLatin1(head);
    const QStringView t = QStringView(decoded).trimmed();
    // "0 HEAD" followed by CR or a space passes; "0 HEADER" fails because 'E' is not a space.
    return t.startsWith(QLatin1String("0 HEAD")) &&
           (t.size() == 6 || t[6].isSpace());
}

GedcomText DecodeGedcomText(QByteArrayView bytes)
{
    GedcomText result;
    // Past the end, b gives 0x100, a value no byte holds, so the checks on short input fail
    // instead of reading beyond it.
    const auto b = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100; };
    // A mark, or UTF-16 recognised by its first character "0".
    if ((b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) || (b(0) == 0xFF && b(1) == 0xFE) ||
        (b(0) == 0xFE && b(1) == 0xFF)) {
        // Files with a byte-order mark go to the shared import decoder, and its error is passed
        // on.
        ImportText text = DecodeImportText(bytes);
        result.text = std::move(text.text);
        result.encoding = ImportEncodingName(text.encoding);
        result.error = text.error;
        return result;
    }
    // A "0" then a zero byte means little-endian; a zero byte then "0" means big-endian.
    if ((b(0) == '0' && b(1) == 0) || (b(0) == 0 && b(1) == '0')) {
        const bool little = b(0) == '0';
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        result.text = decoder.decode(bytes);
        ReplaceLoneSurrogates(result.text);
        result.encoding = little ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE");
        return result;
    }

    // The header's CHAR line, read in ASCII.
    QByteArray charset;
    {
        qsizetype pos = 0;
        int lines = 0;
        // Searches at most 200 non-empty lines and stops at the next level-0 line after the first
        // one, which ends the header.
        while (pos < bytes.size() && lines < 200) {
            qsizetype end = pos;
            while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
                ++end;
            // simplified() lets "1  CHAR  utf-8" match as well. With CRLF, the '\n' left after
            // '\r' gives an empty line, which is not counted.
            const QByteArray line = bytes.sliced(pos, end - pos).toByteArray().simplified();
            if (lines > 0 && line.startsWith("0 "))
                break;
            if (line.startsWith("1 CHAR ")) {
                charset = line.mid(7).toUpper();
                break;
            }
            if (!line.isEmpty())
                ++lines;
            pos = end + 1;
        }
    }

    const bool utf8 = bytes.isValidUtf8();
    const auto fromUtf8 = [&] {
        result.text = QString::fromUtf8(bytes);
        result.encoding = QStringLiteral("UTF-8");
    };
    // UTF-8 is used when the header names it, or when the bytes are valid UTF-8 and the CHAR line
    // is missing or says UNICODE.
    if (charset == "UTF-8" || charset == "UTF8" || ((charset.isEmpty() || charset == "UNICODE") && utf8)) {
        fromUtf8();
        return result;
    }
    // Without a CHAR line and with bytes that are not valid UTF-8, ANSEL is used.
    if (charset == "ANSEL" || charset.isEmpty()) {
        result.text = DecodeAnsel(bytes);
        result.encoding = QStringLiteral("ANSEL");
        return result;
    }
    // ASCII that is valid UTF-8 is decoded as UTF-8, but named ASCII only when no byte is above
    // 0x7F.
    if (charset == "ASCII" && utf8) {
        fromUtf8();
        if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; }))
            result.encoding = QStringLiteral("ASCII");
        return result;
    }
    // ASCII with letters above 0x7F is, in practice, Windows' Latin set.
    QByteArray name = charset;
    // Common header aliases are mapped to names QStringDecoder knows; any other name is tried as
    // written.
    if (charset == "ANSI" || charset == "ASCII" || charset == "WINDOWS" || charset == "CP1252")
        name = "windows-1252";
    else if (charset == "IBMPC" || charset == "IBM WINDOWS" || charset == "IBM-PC")
        name = "IBM437";
    else if (charset == "LATIN1" || charset == "ISO8859-1")
        name = "ISO-8859-1";
    QStringDecoder decoder(name.constData());
    if (decoder.isValid()) {
        result.text = decoder.decode(bytes);
        result.encoding = QString::fromLatin1(name);
        return result;
    }
    // When Qt has no decoder of that name, these two fall back to Latin-1.
    if (name == "windows-1252" || name == "ISO-8859-1") {
        result.text = QString::fromLatin1(bytes);
        result.encoding = QStringLiteral("ISO-8859-1");
        return result;
    }
    if (utf8) {
        fromUtf8();
        return result;
    }
    // Anything left gets an error with empty text, which LooksLikeGedcom answers by reading the
    // bytes as Latin-1.
    result.error = gedcom::Tr("the character set \"%1\" the file names cannot be read").arg(QString::fromLatin1(charset));
    return result;
}

} // namespace almarin
