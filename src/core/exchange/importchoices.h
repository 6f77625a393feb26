#pragma once
// The import's choices the settings file remembers (section IMPORT): living
// persons only and leaving out those marked private. The extra photo folder
// is asked for each import and not kept.

#include "personimport.h"
#include "core/settings/inifile.h"

namespace almarin {

// Both off when the file holds neither.
ImportOptions ReadImportChoices(const IniDocument& ini);
// Sets the keys that differ from the file's; false when nothing changed, so
// that the file need not be written.
bool WriteImportChoices(IniDocument& ini, const ImportOptions& options);

} // namespace almarin
