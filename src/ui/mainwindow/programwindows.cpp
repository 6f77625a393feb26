#include "programwindows.h"

#include "ui/dialogs/holidaydialog.h"
#include "ui/dialogs/persondialog.h"
#include "ui/dialogs/languagedialog.h"
#include "ui/dialogs/aboutwindow.h"
#include "mainwindow.h"
#include "ui/dialogs/settingsdialog.h"

namespace almarin {

ProgramWindows::ProgramWindows(AppState& state, Platform& platform, const StartEnvironment& environment)
{
    m_event = std::make_unique<MainWindow>(state, platform, environment);
    m_windows.event = m_event.get();
    m_tune = std::make_unique<SettingsDialog>(state, platform, m_event.get());
    m_windows.tune = m_tune.get();
    m_add = std::make_unique<PersonDialog>(state, platform, m_event.get());
    m_windows.add = m_add.get();
    m_holiday = std::make_unique<HolidayDialog>(state.texts, m_event.get());
    m_windows.holiday = m_holiday.get();
    m_tune->setHolidayDialog(m_holiday.get());
    m_lang = std::make_unique<LanguageDialog>(state, platform, m_windows, m_event.get());
    m_windows.lang = m_lang.get();
    m_info = std::make_unique<AboutWindow>(platform, m_event.get());
    m_windows.info = m_info.get();
    m_event->setWindows(m_windows);
}

ProgramWindows::~ProgramWindows()
{
    // The dialogs go before the main window that parents them.
    m_info.reset();
    m_lang.reset();
    m_holiday.reset();
    m_add.reset();
    m_tune.reset();
    m_event.reset();
}

} // namespace almarin
