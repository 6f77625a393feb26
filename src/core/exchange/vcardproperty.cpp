// The vCard reader's property lines: the file's bytes as UTF-8, each line
// split into its name, parameters and value, and values decoded.

#include "vcardproperty.h"

#include "importtext.h"

#include <QStringDecoder>

namespace almarin::vcard {

// Past the end the lambda gives 0x100, which equals no byte, so input of one or two bytes never
// matches a mark or any test below.
QByteArrayView Utf8Bytes(QByteArrayView bytes, QString* encoding, QByteArray& converted)
{
    const auto b = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100; };
    // A byte-order mark in either order, or a zero byte beside 'B', picks UTF-16. The second pair
    // matches text without a mark that starts with "BEGIN", and the side the zero is on gives the
    // byte order.
    const bool utf16 = (b(0) == 0xFF && b(1) == 0xFE) || (b(0) == 0xFE && b(1) == 0xFF) ||
                       (b(0) == 0 && b(1) == 'B') || (b(0) == 'B' && b(1) == 0);
    if (utf16) {
        QString text;
        if (b(0) == 0 || b(1) == 0) {
            QStringDecoder decoder(b(0) == 0 ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
            text = decoder.decode(bytes);
            *encoding = b(0) == 0 ? QStringLiteral("UTF-16BE") : QStringLiteral("UTF-16LE");
        } else {
            const ImportText decoded = DecodeImportText(bytes);
            text = decoded.text;
            *encoding = ImportEncodingName(decoded.encoding);
        }
        // The returned view points into `converted`, so the caller must keep that array alive
        // while it uses the result.
        converted = text.toUtf8();
        return converted;
    }
    if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
        *encoding = ImportEncodingName(ImportEncoding::Utf8WithMark);
        // The UTF-8 mark is dropped; the view still points into the caller's bytes.
        return bytes.sliced(3);
    }
    *encoding = QStringLiteral("UTF-8");
    return bytes;
}

QByteArray QuotedPrintable(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    const auto hex = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only "=" followed by two hex digits, in either letter case, is decoded: "=C3=A9" gives
        // the bytes 0xC3 0xA9. An "=" followed by anything else is kept as it is.
        if (text[i] == '=' && i + 2 < text.size() + 0 && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else if (text[i] == '=' && i + 1 == text.size()) {
            // a soft line break at the very end
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<Property> ParseProperty(QByteArrayView line)
{
    Property p;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n && line[i] != ';' && line[i] != ':')
        ++i;
    if (i >= n)
        return std::nullopt;
    QByteArray name = line.first(i).toByteArray().trimmed().toUpper();
    // A group prefix is cut at the last dot, so "item1.TEL" becomes "TEL".
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.mid(dot + 1);
    p.name = name;
    while (i < n && line[i] == ';') {
        const qsizetype start = ++i;
        bool quoted = false;
        // A double-quoted stretch may hold ";" and ":" without ending the parameter.
        while (i < n && (quoted || (line[i] != ';' && line[i] != ':'))) {
            if (line[i] == '"')
                quoted = !quoted;
            ++i;
        }
        const QByteArray param = line.sliced(start, i - start).toByteArray();
        const qsizetype eq = param.indexOf('=');
        // A parameter without "=", such as vCard 2.1's bare "QUOTED-PRINTABLE", keeps its whole
        // text as value with an empty key.
        QByteArray value = (eq < 0 ? param : param.mid(eq + 1)).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        // "TYPE=a,b" counts each
        const QByteArray key = eq < 0 ? QByteArray() : param.left(eq).trimmed().toUpper();
        for (const QByteArray& v : value.split(','))
            p.params.append({key, v.trimmed()});
    }
    // A parameter that runs to the line's end leaves no value, so the line is not a property.
    if (i >= n || line[i] != ':')
        return std::nullopt;
    // `value` is a view into `line` and is valid only while the caller's bytes live.
    p.value = line.sliced(i + 1);
    return p;
}

QString TextOf(const Property& p)
{
    const QByteArray raw = p.quotedPrintable() ? QuotedPrintable(p.value) : p.value.toByteArray();
    const QByteArray charset = p.param("CHARSET");
    // A CHARSET the decoder cannot handle falls through to the UTF-8 or Latin-1 reading below.
    if (!charset.isEmpty() && charset.compare("UTF-8", Qt::CaseInsensitive) != 0) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(raw);
    }
    if (QByteArrayView(raw).isValidUtf8())
        return QString::fromUtf8(raw);
    return QString::fromLatin1(raw);
}

QStringList Components(const QString& text)
{
    QStringList parts{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            // "\n" and "\N" become a space, and any other escaped character stands for itself:
            // "Doe;John\;Jr" gives "Doe" and "John;Jr". A backslash at the very end is kept.
            parts.last() += (next == u'n' || next == u'N') ? QChar(u' ') : next;
        } else if (c == u';') {
            parts << QString();
        } else {
            parts.last() += c;
        }
    }
    return parts;
}

} // namespace almarin::vcard
