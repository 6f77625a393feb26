#include "genolithexport.h"

#include "importtext.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace almarin {

namespace {

// The picture files directly in the export's photo folder, read once so
// that a long export does not ask the file system twice per line.
class PhotoSource {
public:
    explicit PhotoSource(const QString& folder) : m_folder(folder)
    {
        const QDir dir(folder);
        if (!dir.exists())
            return;
        const QStringList files = dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp")},
                                                QDir::Files | QDir::Hidden | QDir::CaseSensitive);
        m_files = QSet<QString>(files.begin(), files.end());
    }

    // The .jpg of the name, else its .bmp; empty when neither is there.
    QString pictureOf(const QString& name) const
    {
        if (m_files.isEmpty())
            return {};
        for (const QLatin1String extension : {QLatin1String(".jpg"), QLatin1String(".bmp")}) {
            const QString file = name + extension;
            // A name with a "/" leads into another folder: asked there.
            const bool there = name.contains(QLatin1Char('/')) ? QFileInfo(m_folder + file).isFile()
                                                               : m_files.contains(file);
            if (there)
                return m_folder + file;
        }
        return {};
    }

private:
    QString m_folder;  // ends in "/"
    QSet<QString> m_files;
};

} // namespace

GenolithLine ReadGenolithLine(QStringView line)
{
    GenolithLine result;
    const qsizetype first = line.indexOf(QLatin1Char(';'));
    if (first < 0)
        return result;
    const QStringView date = line.left(first);
    // Four bytes at most, in UTF-8: a bare year, or nothing.
    if ((date.size() <= 4 && date.toUtf8().size() <= 4) || date.contains(QLatin1String("..")))
        return result;
    result.usable = true;
    result.dateText = date.toString();

    QStringView rest = line.mid(first + 1);
    if (const qsizetype second = rest.indexOf(QLatin1Char(';')); second >= 0)
        rest = rest.mid(second + 1);
    if (const qsizetype third = rest.indexOf(QLatin1Char(';')); third >= 0)
        result.name = rest.left(third).toString();
    return result;
}

ImportSource ReadGenolithBytes(QByteArray bytes, const QString& folder, const DateFormat& format, QDate today)
{
    ImportSource source;
    ImportText text = DecodeImportText(bytes);
    bytes.clear();
    if (!text.error.isEmpty()) {
        source.read = FileResult::Failure(text.error);
        return source;
    }
    source.encoding = ImportEncodingName(text.encoding);

    const PhotoSource photos(folder + QLatin1String("/foto/"));
    int number = 0;
    ForEachTextLine(text.text, [&](QStringView line) {
        ImportItem item;
        item.line = ++number;
        const GenolithLine fields = ReadGenolithLine(line);
        if (!fields.usable) {
            item.skipped = true;
        } else {
            const std::optional<QDate> date = ReadDateText(fields.dateText, format, today);
            item.date = date.value_or(BaseDate);
            item.dateUnread = !date;
            item.name = fields.name;
            item.photoFile = photos.pictureOf(fields.name);
        }
        source.items.append(std::move(item));
    });
    return source;
}

} // namespace almarin
