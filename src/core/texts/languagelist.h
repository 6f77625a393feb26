#pragma once
// The language list almarin.lng: one language a line, "display name;language
// name;character set".

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace almarin {

// A language name is at most this long.
inline constexpr int MaxLanguageNameLength = 255;
// The most languages the list offers: more would not fit the chooser.
inline constexpr int MaxLanguages = 1000;

struct LanguageList {
    QStringList captions;  // per line: the text before its first ";"
    QStringList entries;   // per line: the text after it (the whole line without one)
    int selected = 0;      // the last line whose language is the remembered one, or 0
};

// The language name of an entry: the text before its first ";" (the whole
// entry without one), at most MaxLanguageNameLength characters.
QString LanguageNameOf(const QString& entry);

// Upper-cases the letters a to z only.
QString AsciiUpper(const QString& text);

// The lines of the list file; `remembered` is compared with each entry's
// language name without regard to the case of a to z.
LanguageList ParseLanguageList(const QByteArray& bytes, const QString& remembered);

// Reads the list file. A missing file, one that cannot be read or one that
// is too large (more than FileLimit::LanguageList bytes or MaxLanguages
// lines) fails; the list is then the built-in one.
FileResult ReadLanguageList(const QString& path, const QString& remembered, LanguageList& list);

// The list offered without a list file: the one built-in language.
LanguageList BuiltInLanguageList();

} // namespace almarin
