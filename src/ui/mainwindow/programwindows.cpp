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
    m_mainWindow = std::make_unique<MainWindow>(state, platform, environment);
    m_windows.mainWindow = m_mainWindow.get();
    m_settingsDialog = std::make_unique<SettingsDialog>(state, platform, m_mainWindow.get());
    m_windows.settingsDialog = m_settingsDialog.get();
    m_personDialog = std::make_unique<PersonDialog>(state, platform, m_mainWindow.get());
    m_windows.personDialog = m_personDialog.get();
    m_holidayDialog = std::make_unique<HolidayDialog>(state.texts, m_mainWindow.get());
    m_windows.holidayDialog = m_holidayDialog.get();
    m_settingsDialog->setHolidayDialog(m_holidayDialog.get());
    m_languageDialog = std::make_unique<LanguageDialog>(state, platform, m_windows, m_mainWindow.get());
    m_windows.languageDialog = m_languageDialog.get();
    m_aboutWindow = std::make_unique<AboutWindow>(platform, m_mainWindow.get());
    m_windows.aboutWindow = m_aboutWindow.get();
    m_mainWindow->setWindows(m_windows);
}

ProgramWindows::~ProgramWindows()
{
    // The dialogs go before the main window that parents them.
    m_aboutWindow.reset();
    m_languageDialog.reset();
    m_holidayDialog.reset();
    m_personDialog.reset();
    m_settingsDialog.reset();
    m_mainWindow.reset();
}

} // namespace almarin
