#pragma once
// What the program reads at start besides the persons: the settings file
// (kept whole for later writes), the background pictures it names, the
// holiday file and the holidays that move. The settings dialog shows them
// when it is first opened. A problem is kept to be told once the main window
// is on screen.

#include "core/state/appstate.h"

#include <QString>

namespace almarin {

void LoadStartSettings(AppState& state);

// The background picture of a slot, read for the pages; what went wrong is
// added to `problems`.
void LoadBackground(AppState& state, int slot, const QString& file, QList<WordedProblem>& problems);

// The file of the holidays that move, in the data folder (none without one).
QString MovingFilePath(const FileLocations& locations);

} // namespace almarin
