#pragma once
// Makes the program's six windows in their order and owns them: the main
// window first, then the settings dialog (which loads the settings), the
// person dialog, the holiday dialog, the language chooser (which applies the
// remembered language) and the about window.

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

    const Windows& windows() const { return m_windows; }
    MainWindow& event() const { return *m_event; }
    SettingsDialog& tune() const { return *m_tune; }
    PersonDialog& add() const { return *m_add; }
    HolidayDialog& holiday() const { return *m_holiday; }
    LanguageDialog& lang() const { return *m_lang; }
    AboutWindow& info() const { return *m_info; }

private:
    Windows m_windows;
    std::unique_ptr<MainWindow> m_event;
    std::unique_ptr<SettingsDialog> m_tune;
    std::unique_ptr<PersonDialog> m_add;
    std::unique_ptr<HolidayDialog> m_holiday;
    std::unique_ptr<LanguageDialog> m_lang;
    std::unique_ptr<AboutWindow> m_info;
};

} // namespace almarin
