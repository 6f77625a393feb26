#pragma once
// A whole program for window tests: the state, a scripted platform and the six
// windows, started in a temporary HOME and program folder.

#include "ui/dialogs/holidaydialog.h"
#include "ui/dialogs/persondialog.h"
#include "ui/mainwindow/programwindows.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/dialogs/languagedialog.h"
#include "ui/dialogs/aboutwindow.h"
#include "scriptedplatform.h"
#include "ui/dialogs/settingsdialog.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace almarin::test {

struct Program {
    AppState state;
    ScriptedPlatform platform;
    std::unique_ptr<ProgramWindows> windows;
    MainWindow* mainWindow = nullptr;
    SettingsDialog* settingsDialog = nullptr;
    PersonDialog* personDialog = nullptr;
    HolidayDialog* holidayDialog = nullptr;
    LanguageDialog* languageDialog = nullptr;
    AboutWindow* aboutWindow = nullptr;

    // Starts the windows with the given HOME and program folder ("/"-ended).
    void start(const QString& home, const QString& programFolder, QDate today = QDate(2026, 12, 15))
    {
        windows = std::make_unique<ProgramWindows>(state, platform, StartEnvironment{programFolder, home, today});
        mainWindow = &windows->mainWindow();
        settingsDialog = &windows->settingsDialog();
        personDialog = &windows->personDialog();
        holidayDialog = &windows->holidayDialog();
        languageDialog = &windows->languageDialog();
        aboutWindow = &windows->aboutWindow();
    }

    // Shows the main window at a fixed size and waits for its first page.
    void show(QSize size = QSize(1000, 700))
    {
        mainWindow->resize(size);
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
        QTRY_VERIFY(state.view.windowActivated);
        QCoreApplication::processEvents();
    }

    ~Program()
    {
        if (mainWindow)
            mainWindow->close();
    }
};

} // namespace almarin::test
