#pragma once
// A language text file held as its bytes, and the lookup of texts in it.
//
// The lookup's rules: a section starts at the first line that contains the
// header ("[MAIN]") anywhere (the last line when none does) and ends at the
// first blank line; the first line in it that contains key + "=" gives the
// text after its first "=", cut to 1000 characters and trimmed of blanks and
// control characters. All the keys of one section are looked up in one pass
// over it, so a file costs the same whatever the number of texts.

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace almarin {

// Reads a language text file (at most FileLimit::Language bytes); `bytes` is
// empty when it cannot be read.
FileResult LoadLanguageFile(const QString& path, QByteArray& bytes);

// The values of `keys` in `section`, nothing for a key not found.
QList<std::optional<QString>> FindTexts(const QByteArray& file, const QString& section, const QStringList& keys);

// The values of `keys` in `section`; a key not found gives its entry of
// `defaults`.
QStringList LookupTexts(const QByteArray& file, const QString& section, const QStringList& keys,
                        const QStringList& defaults);

// One key (see LookupTexts).
QString LookupText(const QByteArray& file, const QString& section, const QString& key, const QString& defaultText);

} // namespace almarin
