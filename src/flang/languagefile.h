#pragma once
// A language text file held as its lines, and the lookup of one text in it.

#include <QString>
#include <QStringList>

namespace almarin {

// The file's lines (LF, CR or CR LF line ends); an empty list when the file
// cannot be read.
QStringList LoadLanguageLines(const QString& path);

// Finds `key` in `section` ("[MAIN]") and returns its value, or `defaultText`.
// The section starts at the first line that contains the header anywhere (the
// last line when none does) and ends at the first blank line; the first line
// in it that contains key + "=" gives the text after its first "=", cut to
// 1000 characters and trimmed of blanks and control characters.
QString LookupText(const QStringList& lines, const QString& section, const QString& key,
                   const QString& defaultText);

} // namespace almarin
