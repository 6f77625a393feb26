#pragma once
// Applies a language file to the program: its texts go into every window and
// into the texts the program keeps.

#include <QString>

namespace almarin {

struct AppState;
struct Windows;

// Reads the language file (a missing or unreadable file gives the built-in
// texts) and walks the text table.
void ApplyLanguage(const QString& path, AppState& state, const Windows& windows);

} // namespace almarin
