#pragma once
// Makes the program's six windows in their order and owns them: the main
// window first, then the settings dialog (which loads the settings), the
// person dialog, the holiday dialog, the language chooser (which applies the
// remembered language) and the about window.

#include "eventmain/window/windows.h"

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
    TEvent& event() const { return *m_event; }
    TTuneForm& tune() const { return *m_tune; }
    TEventsAdd& add() const { return *m_add; }
    TAddHoliday& holiday() const { return *m_holiday; }
    TLang& lang() const { return *m_lang; }
    TInfoStart& info() const { return *m_info; }

private:
    Windows m_windows;
    std::unique_ptr<TEvent> m_event;
    std::unique_ptr<TTuneForm> m_tune;
    std::unique_ptr<TEventsAdd> m_add;
    std::unique_ptr<TAddHoliday> m_holiday;
    std::unique_ptr<TLang> m_lang;
    std::unique_ptr<TInfoStart> m_info;
};

} // namespace almarin
