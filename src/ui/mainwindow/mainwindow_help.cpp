// The user guide, the home page, the feedback letter and the about window.

#include "mainwindow.h"

#include "windows.h"
#include "core/program/helplinks.h"
#include "ui/dialogs/aboutwindow.h"
#include "ui/platform/platform.h"

#include <QFileInfo>

namespace almarin {

// Opens help/guide.htm of the program's folder; without it nothing happens.
void MainWindow::openGuide()
{
    const QString guide = GuideFilePath(m_state.locations.programFolder);
    if (QFileInfo(guide).isFile())
        m_platform.openUrl(QUrl::fromLocalFile(guide));
}

void MainWindow::openHomePage()
{
    m_platform.openUrl(HomePageUrl());
}

void MainWindow::writeLetter()
{
    m_platform.openUrl(FeedbackLetterUrl());
}

void MainWindow::showAbout()
{
    if (!m_windowState.importRunning && m_windows && m_windows->aboutWindow)
        m_windows->aboutWindow()->exec();
}

} // namespace almarin
