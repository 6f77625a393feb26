#pragma once
// A whole program for window tests: the state, a scripted platform and the six
// windows, started in a temporary HOME and program folder.

#include "addholi/taddholiday.h"
#include "eventadd/teventsadd.h"
#include "eventmain/window/programwindows.h"
#include "eventmain/window/tevent.h"
#include "flang/tlang.h"
#include "info/tinfostart.h"
#include "scriptedplatform.h"
#include "tune/ttuneform.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace almarin::test {

struct Program {
    AppState state;
    ScriptedPlatform platform;
    std::unique_ptr<ProgramWindows> windows;
    TEvent* event = nullptr;
    TTuneForm* tune = nullptr;
    TEventsAdd* add = nullptr;
    TAddHoliday* holiday = nullptr;
    TLang* lang = nullptr;
    TInfoStart* info = nullptr;

    // Starts the windows with the given HOME and program folder ("/"-ended).
    void start(const QString& home, const QString& programFolder, QDate today = QDate(2026, 12, 15))
    {
        windows = std::make_unique<ProgramWindows>(state, platform, StartEnvironment{programFolder, home, today});
        event = &windows->event();
        tune = &windows->tune();
        add = &windows->add();
        holiday = &windows->holiday();
        lang = &windows->lang();
        info = &windows->info();
    }

    // Shows the main window at a fixed size and waits for its first page.
    void show(QSize size = QSize(1000, 700))
    {
        event->resize(size);
        event->show();
        QVERIFY(QTest::qWaitForWindowExposed(event));
        QTRY_VERIFY(state.view.windowActivated);
        QCoreApplication::processEvents();
    }

    ~Program()
    {
        if (event)
            event->close();
    }
};

} // namespace almarin::test
