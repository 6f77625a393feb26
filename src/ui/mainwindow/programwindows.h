#pragma once
// Makes the program's six windows in their order and owns them: the main
// window first, then the settings dialog (which loads the settings), the
// person dialog, the holiday dialog, the language chooser (which applies the
// remembered language), and, when it is first asked for, the about window
// (which nothing at start needs).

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
    SettingsDialog& settingsDialog() const { return *m_settingsDialog; }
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
