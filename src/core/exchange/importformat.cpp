#include "importformat.h"

#include "gedcom.h"
#include "genolithexport.h"
#include "vcard.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>


namespace almarin {

ImportFormat DetectImportFormat(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray start = file.read(4096);
        if (LooksLikeGedcom(start))
            return ImportFormat::Gedcom;
        if (LooksLikeVCard(start))
            return ImportFormat::VCard;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ged") || suffix == QLatin1String("gedcom"))
        return ImportFormat::Gedcom;
    if (suffix == QLatin1String("vcf") || suffix == QLatin1String("vcard"))
        return ImportFormat::VCard;
    return ImportFormat::Genolith;
}

ImportSource ReadImportFile(const QString& path, const DateFormat& format, QDate today)
{
    switch (DetectImportFormat(path)) {
    case ImportFormat::Gedcom: return ReadGedcom(path);
    case ImportFormat::VCard: return ReadVCard(path);
    case ImportFormat::Genolith: break;
    }
    return ReadGenolithExport(path, format, today);
}

FileResult ReadImportBytes(const QString& path, QByteArray& bytes, qint64 largest)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("ImportFormat", text); };
    const QFileInfo info(path);
    if (!info.exists())
        return FileResult::Failure(tr("the file does not exist"));
    if (info.isDir())
        return FileResult::Failure(tr("it is a folder"));
    FileResult read = ReadWholeFile(path, bytes, nullptr, largest);
    if (read.tooLarge)
        read.error = tr("the file is larger than %1 MB").arg(largest / (1024 * 1024));
    return read;
}

} // namespace almarin
