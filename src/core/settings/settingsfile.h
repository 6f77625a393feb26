#pragma once
// The settings record in the settings file almarin.ini: six sections of keys
// with their defaults, the birthday options, and the remembered language.

#include "inifile.h"
#include "settings.h"

namespace almarin {

struct SettingsRead {
    Settings settings;
    bool hasTitleText = false;  // the file holds a title text (TITLE, EDIT)
};

// Every field by the file's rules: a missing or unreadable number is the
// default, a choice out of range is 0, a text key present but empty is empty.
SettingsRead ReadSettings(const IniDocument& ini);

// Writes every key, in the order of a fresh file; other lines stay, and so
// does every key whose value already reads as the one to write. The birthday
// options (section BIRTHDAYS) are written after them, and only when one of
// them differs from its default or the file already holds them.
void WriteSettings(IniDocument& ini, const Settings& settings);

// The number of keys WriteSettings writes into a fresh file with the
// birthday options at their defaults.
inline constexpr int SettingsKeyCount = 52;
// The keys of the birthday options.
inline constexpr int BirthdayKeyCount = 3;

// LANGUAGES / LANGUAGE, "Russian" when absent.
QString ReadRememberedLanguage(const IniDocument& ini);
void WriteRememberedLanguage(IniDocument& ini, const QString& language);

} // namespace almarin
