/*
 * Decides how an import file is read and reads its raw bytes under a size bound. Detection looks
 * at the first 4096 bytes for GEDCOM, then vCard, and falls back on the suffix; anything else goes
 * to the Genolith export reader, the only reader given the date format and today.
 */
#include "eventmain/import/importformat.h"

#include "eventmain/import/gedcom.h"
#include "eventmain/import/genolithexport.h"
#include "eventmain/import/vcard.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace almarin {

ImportFormat DetectImportFormat(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened is still classed by its suffix, and content wins over suffix:
    // vCard content named .ged reads as vCard.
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
    // Anything unrecognised, a missing file included, goes to the Genolith reader.
    return ImportFormat::Genolith;
}

ImportSource ReadImportFile(const QString& path, const DateFormat& format, QDate today)
{
    switch (DetectImportFormat(path)) {
    case ImportFormat::Gedcom: return ReadGedcom(path);
    case ImportFormat::VCard: return ReadVCard(path);
    // Genolith breaks out, so its reader is called after the switch.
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
    // The bound is in bytes and the message gives whole megabytes: 10485760 shows as 10 MB.
    if (info.size() > largest)
        return FileResult::Failure(tr("the file is larger than %1 MB").arg(largest / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::Failure(file.errorString());
    // As much as the file holds, and a byte more to see one that grew past
    // the bound since it was measured.
    bytes = file.read(std::min(std::max<qint64>(file.size(), 0), largest) + 1);
    if (file.error() != QFileDevice::NoError)
        return FileResult::Failure(file.errorString());
    // After reading up to largest + 1 bytes, a larger result means the file grew past the bound
    // after it was measured; the partial bytes are cleared so the caller never gets them.
    if (bytes.size() > largest) {
        bytes.clear();
        return FileResult::Failure(tr("the file is larger than %1 MB").arg(largest / (1024 * 1024)));
    }
    return {};
}

} // namespace almarin
