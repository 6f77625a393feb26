#pragma once
// Applies a language file to the program: its texts go into the program's
// windows and into the texts the program keeps.

#include "core/files/fileresult.h"

#include <QString>

class QWidget;

namespace almarin {

struct AppState;

// The property of an edit field whose text is the user's own: a language
// leaves such a field as it is.
inline constexpr char KeepsUserText[] = "keepsUserText";

// The language of Qt's own translations for a language file: "ru" for
// Russian.ini, "de" for German.ini, none for English and any other.
QString QtLanguageOf(const QString& languageFilePath);
// Replaces the translation of Qt's own dialogs and buttons by the one of
// `qtLanguage` from Qt's translations folder; none for an empty name.
void InstallQtTranslation(const QString& qtLanguage);

// Reads the language file and installs Qt's translation of its language
// (a missing, unreadable or too large file gives the
// built-in texts) and walks the text table. The windows it fills are
// `mainWindow` and the windows it parents, each found by its object name, as
// each element in them is; without a main window only the kept texts change.
// Returns how the reading went.
FileResult ApplyLanguage(const QString& path, AppState& state, QWidget* mainWindow);

// Puts the texts of the language applied last into one window the main
// window parents, made after the language was applied.
void ShowWindowTexts(AppState& state, QWidget* window);

} // namespace almarin
