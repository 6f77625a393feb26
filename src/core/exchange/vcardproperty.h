#pragma once
// The inside of the vCard reader (not for other callers): the file's bytes
// as UTF-8, a property line split into its name, parameters and value, and
// the value decoded (quoted-printable, a named character set, escapes).

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace almarin::vcard {

// The bytes as UTF-8 (or as the 8-bit text they are), without a mark: the
// bytes themselves when they are that already, else converted into `converted`.
QByteArrayView Utf8Bytes(QByteArrayView bytes, QString* encoding, QByteArray& converted);

QByteArray QuotedPrintable(QByteArrayView text);

// A property line: "group.NAME;PARAM=x;BARE:value".
struct Property {
    QByteArray name;  // upper case, without its group
    QList<QPair<QByteArray, QByteArray>> params;  // names upper case; a bare parameter has no name
    QByteArrayView value;

    QByteArray param(const char* key) const
    {
        for (const auto& [k, v] : params)
            if (k == key)
                return v;
        return {};
    }
    bool bare(const char* word) const
    {
        for (const auto& [k, v] : params)
            if ((k.isEmpty() && v.compare(word, Qt::CaseInsensitive) == 0) ||
                ((k == "ENCODING" || k == "TYPE" || k == "VALUE") && v.compare(word, Qt::CaseInsensitive) == 0))
                return true;
        return false;
    }
    bool quotedPrintable() const { return bare("QUOTED-PRINTABLE"); }
};

std::optional<Property> ParseProperty(QByteArrayView line);

// The value as text: quoted-printable undone, in its CHARSET, else UTF-8
// when it is that, else Latin-1.
QString TextOf(const Property& p);

// Splits at ";" not escaped, and undoes the escapes of a text value.
QStringList Components(const QString& text);

} // namespace almarin::vcard
