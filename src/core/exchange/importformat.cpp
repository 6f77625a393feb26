/*
 * Reads a chosen file once, under a size limit, then picks its format and hands its bytes to the
 * matching reader. The format comes first from the file's start, then from its extension. The
 * file's absolute folder goes with the bytes so that readers can find photographs beside it.
 */
#include "importformat.h"

#include "core/files/fileresult.h"
#include "gedcom.h"
#include "genolithexport.h"
#include "vcard.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace almarin {

namespace {

// How much of a file's start tells its format.
constexpr qsizetype FormatBytes = 4096;

QString Tr(const char* text)
{
    return QCoreApplication::translate("ImportFormat", text);
}

FileResult ReadImportBytes(const QString& path, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileResult::Failure(Tr("the file does not exist"));
    if (info.isDir())
        return FileResult::Failure(Tr("it is a folder"));
    // The too-large case gets its own reason: 512 MiB divided by 1 MiB gives "larger than 512 MB".
    FileResult read = ReadWholeFile(path, bytes, nullptr, LargestImportFile);
    if (read.tooLarge)
        read.error = Tr("the file is larger than %1 MB").arg(LargestImportFile / (1024 * 1024));
    return read;
}

} // namespace

ImportFormat DetectImportFormat(QByteArrayView start, const QString& path)
{
    // Content wins over the extension, so a .ged file that starts like a vCard is read as a vCard.
    // Only the first 4096 bytes are looked at.
    start = start.first(std::min(start.size(), FormatBytes));
    if (LooksLikeGedcom(start))
        return ImportFormat::Gedcom;
    if (LooksLikeVCard(start))
        return ImportFormat::VCard;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ged") || suffix == QLatin1String("gedcom"))
        return ImportFormat::Gedcom;
    if (suffix == QLatin1String("vcf") || suffix == QLatin1String("vcard"))
        return ImportFormat::VCard;
    // Anything unrecognised, including a file with no bytes, goes to the Genolith reader.
    return ImportFormat::Genolith;
}

ImportFile OpenImportFile(const QString& path)
{
    ImportFile file;
    file.path = path;
    file.read = ReadImportBytes(path, file.bytes);
    // Detection runs after a failed read too, so the window can still name a format.
    file.format = DetectImportFormat(file.bytes, path);
    return file;
}

ImportSource ReadImportItems(ImportFile file, const DateFormat& format, const ImportOptions& options)
{
    // A failed read yields a source carrying only that result and no items.
    if (!file.read.ok) {
        ImportSource failed;
        failed.read = file.read;
        return failed;
    }
    const QString folder = QFileInfo(file.path).absolutePath();
    switch (file.format) {
    case ImportFormat::Gedcom: return ReadGedcomBytes(file.bytes, folder, options);
    case ImportFormat::VCard: return ReadVCardBytes(file.bytes, folder, options);
    case ImportFormat::Genolith: break;
    }
    // The bytes are moved so the Genolith reader can release them once decoded. Only this reader
    // gets the date format and options.today.
    return ReadGenolithBytes(std::move(file.bytes), folder, format, options.today);
}

ImportSource ReadImportFile(const QString& path, const DateFormat& format, const ImportOptions& options)
{
    return ReadImportItems(OpenImportFile(path), format, options);
}

} // namespace almarin
