#pragma once
// The coming-up list's keys in the settings file, a section of their own
// (UPCOMING): PANEL (shown beside the page) and DAYS. A file without them
// keeps its bytes until one differs from its default.

#include "inifile.h"
#include "settings.h"

namespace almarin {

// A missing or unreadable key is its default; DAYS outside 1 to 60 is 14.
UpcomingOptions ReadUpcomingOptions(const IniDocument& ini);
void WriteUpcomingOptions(IniDocument& ini, const UpcomingOptions& options);
// PANEL alone, written as the panel is shown or hidden.
void WriteUpcomingPanel(IniDocument& ini, bool shown);

} // namespace almarin
