#include "programwindows.h"

#include "mainwindow.h"
#include "ui/dialogs/aboutwindow.h"
#include "ui/dialogs/holidaydialog.h"
#include "ui/dialogs/languagedialog.h"
#include "ui/dialogs/persondialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/dialogs/startsettings.h"
#include "ui/texts/applylanguage.h"

namespace almarin {

ProgramWindows::ProgramWindows(AppState& state, Platform& platform, const StartEnvironment& environment)
    : m_state(state), m_platform(platform)
{
    m_mainWindow = std::make_unique<MainWindow>(state, platform, environment);
    MainWindow* main = m_mainWindow.get();
    m_windows.mainWindow = main;
    // The settings are read now; their dialog is made when first opened.
    LoadStartSettings(state);
    m_personDialog = std::make_unique<PersonDialog>(state, main->windowState().personDialog, platform, main);
    m_windows.personDialog = m_personDialog.get();
    m_personDialog->setHistory(&main->personHistory());
    m_holidayDialog = std::make_unique<HolidayDialog>(state.texts, main);
    m_windows.holidayDialog = m_holidayDialog.get();
    m_languageDialog = std::make_unique<LanguageDialog>(state, platform, main);
    m_windows.languageDialog = m_languageDialog.get();
    // The person file was read while the dialogs were built.
    main->takeLoadedPersons();
    // The main window follows each language chosen later, and takes the one
    // applied at start now (before it has a date shown).
    QObject::connect(m_languageDialog.get(), &LanguageDialog::languageApplied, main, &MainWindow::languageApplied);
    main->languageApplied();
    m_windows.settingsDialog = [this] { return &settingsDialog(); };
    m_windows.aboutWindow = [this] { return &aboutWindow(); };
    main->setWindows(m_windows);
}

SettingsDialog& ProgramWindows::settingsDialog()
{
    if (!m_settingsDialog) {
        m_settingsDialog = std::make_unique<SettingsDialog>(m_state, m_platform, m_mainWindow.get());
        m_settingsDialog->setHolidayDialog(m_holidayDialog.get());
        ShowWindowTexts(m_state, m_settingsDialog.get());
    }
    return *m_settingsDialog;
}

AboutWindow& ProgramWindows::aboutWindow()
{
    if (!m_aboutWindow)
        m_aboutWindow = std::make_unique<AboutWindow>(m_state.texts, m_platform, m_mainWindow.get());
    return *m_aboutWindow;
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
