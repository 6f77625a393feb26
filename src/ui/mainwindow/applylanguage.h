#pragma once
// Applies a language file to the program: its texts go into every window and
// into the texts the program keeps.

#include "core/files/fileresult.h"

#include <QString>

namespace almarin {

struct AppState;
struct Windows;

// Reads the language file (a missing, unreadable or too large file gives the
// built-in texts) and walks the text table. Returns how the reading went.
FileResult ApplyLanguage(const QString& path, AppState& state, const Windows& windows);

} // namespace almarin
