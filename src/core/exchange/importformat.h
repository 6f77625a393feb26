#pragma once
// Which reader reads a file chosen for Import Data: GEDCOM and vCard are
// known by their first lines, else by their names' extensions; anything
// else is read as the Genolith export.

#include "core/calendar/datetext.h"
#include "core/files/fileresult.h"
#include "personimport.h"

#include <QByteArray>
#include <QDate>
#include <QFileInfo>
#include <QString>

namespace almarin {

enum class ImportFormat { Genolith, Gedcom, VCard };

ImportFormat DetectImportFormat(const QString& path);

// Reads the file with the reader of its format.
ImportSource ReadImportFile(const QString& path, const DateFormat& format, QDate today = QDate::currentDate());

// The whole file for a reader: a folder, a missing file or one larger than
// `largest` bytes is a failure with the reason.
inline constexpr qint64 LargestImportFile = 512ll * 1024 * 1024;
// A file of records with more unreadable lines than this is taken for a file
// of another kind; one with more records than this is refused, so that a
// hostile file cannot make the import's lists outgrow memory.
inline constexpr int MostUnreadableLines = 1000;
inline constexpr int MostImportRecords = 1000000;
FileResult ReadImportBytes(const QString& path, QByteArray& bytes, qint64 largest = LargestImportFile);

// Reads the whole file (ReadImportBytes) and hands its bytes and folder to a
// reader of the file's format; a file that cannot be read gives its reason.
template <typename Reader>
ImportSource ReadImportFileWith(const QString& path, Reader&& read)
{
    QByteArray bytes;
    ImportSource source;
    source.read = ReadImportBytes(path, bytes);
    if (!source.read.ok)
        return source;
    return read(bytes, QFileInfo(path).absolutePath());
}

} // namespace almarin
