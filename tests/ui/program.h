#pragma once
// A whole program for window tests: the state, a scripted platform and the six
// windows, started in a temporary HOME and program folder.

#include "addholi/taddholiday.h"
#include "eventadd/teventsadd.h"
#include "eventmain/tevent.h"
#include "eventmain/windows.h"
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
    Windows windows;
    std::unique_ptr<TEvent> event;
    std::unique_ptr<TTuneForm> tune;
    std::unique_ptr<TEventsAdd> add;
    std::unique_ptr<TAddHoliday> holiday;
    std::unique_ptr<TLang> lang;
    std::unique_ptr<TInfoStart> info;

    // Starts the windows with the given HOME and program folder ("/"-ended).
    void start(const QString& home, const QString& programFolder, QDate today = QDate(2026, 12, 15))
    {
        const StartEnvironment environment{programFolder, home, today};
        event = std::make_unique<TEvent>(state, platform, environment);
        windows.event = event.get();
        tune = std::make_unique<TTuneForm>(state, platform, event.get());
        windows.tune = tune.get();
        add = std::make_unique<TEventsAdd>(event.get());
        windows.add = add.get();
        holiday = std::make_unique<TAddHoliday>(state.texts, event.get());
        windows.holiday = holiday.get();
        tune->setHolidayDialog(holiday.get());
        lang = std::make_unique<TLang>(state, platform, windows, event.get());
        windows.lang = lang.get();
        info = std::make_unique<TInfoStart>(event.get());
        windows.info = info.get();
        event->setWindows(windows);
    }

    // Shows the main window at a fixed size and waits for its first page.
    void show(QSize size = QSize(1000, 700))
    {
        event->resize(size);
        event->show();
        QVERIFY(QTest::qWaitForWindowExposed(event.get()));
        QTRY_VERIFY(state.view.windowActivated);
        QCoreApplication::processEvents();
    }

    ~Program()
    {
        if (event)
            event->close();
        info.reset();
        lang.reset();
        holiday.reset();
        add.reset();
        tune.reset();
        event.reset();
    }
};

} // namespace almarin::test
