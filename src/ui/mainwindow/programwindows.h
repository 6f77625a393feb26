#pragma once
// Makes the program's six windows in their order and owns them: the main
// window first (which starts reading the persons), then the settings are read,
// the person dialog, the holiday dialog and the language chooser (which
// applies the remembered language) are made, and the persons taken. The
// settings dialog and the about window are made when first asked for: nothing
// at start needs them.

#include "windows.h"

#include <memory>

namespace almarin {

struct AppState;
struct StartEnvironment;
class Platform;

class ProgramWindows {
public:
    ProgramWindows(AppState& state, Platform& platform, const StartEnvironment& environment);
    ~ProgramWindows();

    MainWindow& mainWindow() const { return *m_mainWindow; }
    SettingsDialog& settingsDialog();
    PersonDialog& personDialog() const { return *m_personDialog; }
    HolidayDialog& holidayDialog() const { return *m_holidayDialog; }
    LanguageDialog& languageDialog() const { return *m_languageDialog; }
    AboutWindow& aboutWindow();

private:
    AppState& m_state;
    Platform& m_platform;
    Windows m_windows;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<SettingsDialog> m_settingsDialog;
    std::unique_ptr<PersonDialog> m_personDialog;
    std::unique_ptr<HolidayDialog> m_holidayDialog;
    std::unique_ptr<LanguageDialog> m_languageDialog;
    std::unique_ptr<AboutWindow> m_aboutWindow;
};

} // namespace almarin
