#pragma once
// Import Data: the chosen file is read once, its format is chosen from its
// first bytes and its name, and its bytes go to the reader of that format.

#include "core/calendar/datetext.h"
#include "core/files/fileresult.h"
#include "personimport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace almarin {

enum class ImportFormat { Genolith, Gedcom, VCard };

// GEDCOM and vCard are known by their first lines (`start`), else by the
// extension of `path`; anything else is read as the Genolith export.
ImportFormat DetectImportFormat(QByteArrayView start, const QString& path);

// A larger file is not imported.
inline constexpr qint64 LargestImportFile = 512ll * 1024 * 1024;

// A file chosen for Import Data, read once: its bytes and its format, which
// the window names in its question before the import. A missing file, a
// folder, a file larger than LargestImportFile or one that cannot be read has
// the reason in `read` and its format by its name alone.
struct ImportFile {
    QString path;
    FileResult read;
    QByteArray bytes;
    ImportFormat format = ImportFormat::Genolith;
};
ImportFile OpenImportFile(const QString& path);

// Hands the file's bytes and folder to the reader of its format; a file that
// could not be read gives its reason and no items.
// The options reach the readers they concern.
ImportSource ReadImportItems(ImportFile file, const DateFormat& format, const ImportOptions& options = {});

// OpenImportFile and ReadImportItems in one.
ImportSource ReadImportFile(const QString& path, const DateFormat& format, const ImportOptions& options = {});

} // namespace almarin
