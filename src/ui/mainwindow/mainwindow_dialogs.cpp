// The main window's commands that open the other windows.

#include "mainwindow.h"

#include "ui/dialogs/languagedialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "windows.h"

namespace almarin {

void MainWindow::editSettings()
{
    if (m_windowState.importRunning || !m_windows || !m_windows->settingsDialog)
        return;
    const int leap = m_state.settings.birthdays.leapBirthdays;
    if (m_windows->settingsDialog()->exec() != QDialog::Accepted)
        return;
    // The Day page's persons follow the choice of where 29 February shows.
    if (m_state.view.viewMode == DayView && m_state.settings.birthdays.leapBirthdays != leap)
        computeVisibleRange();
    refreshUpcoming();
    redrawPage();
}

void MainWindow::chooseLanguage()
{
    if (!m_windowState.importRunning && m_windows && m_windows->languageDialog)
        m_windows->languageDialog->exec();
}

} // namespace almarin
