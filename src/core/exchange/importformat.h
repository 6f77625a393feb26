#pragma once
// Import Data: the chosen file is read once, its format is chosen from its
// first bytes and its name, and its bytes go to the reader of that format.

#include "core/calendar/datetext.h"
#include "personimport.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace almarin {

enum class ImportFormat { Genolith, Gedcom, VCard };

// GEDCOM and vCard are known by their first lines (`start`), else by the
// extension of `path`; anything else is read as the Genolith export.
ImportFormat DetectImportFormat(QByteArrayView start, const QString& path);
// The same for a file not read yet, from its first bytes: the window asks
// by the format before it imports.
ImportFormat DetectImportFormat(const QString& path);

// A larger file is not imported.
inline constexpr qint64 LargestImportFile = 512ll * 1024 * 1024;

// Reads the file and hands its bytes and folder to the reader of its format.
// A missing file, a folder, a file larger than LargestImportFile or one that
// cannot be read fails with the reason and gives no items.
ImportSource ReadImportFile(const QString& path, const DateFormat& format, QDate today = QDate::currentDate());

} // namespace almarin
