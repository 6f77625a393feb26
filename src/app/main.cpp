// Almarin: picture calendars around the birthdays of the people in a user's life.

#include "addholi/taddholiday.h"
#include "eventadd/teventsadd.h"
#include "eventmain/tevent.h"
#include "eventmain/windows.h"
#include "flang/tlang.h"
#include "info/tinfostart.h"
#include "platform/qtplatform.h"
#include "platform/sessionsignals.h"
#include "tune/ttuneform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Almarin"));

    using namespace almarin;
    AppState state;
    QtPlatform platform;
    const StartEnvironment environment = StartEnvironment::FromProcess();

    // The windows, made in this order: the main window first, then the dialogs.
    Windows windows;
    TEvent event(state, platform, environment);
    windows.event = &event;
    TTuneForm tune(state, platform, &event);
    windows.tune = &tune;
    TEventsAdd add(&event);
    windows.add = &add;
    TAddHoliday holiday(state.texts, &event);
    windows.holiday = &holiday;
    tune.setHolidayDialog(&holiday);
    TLang lang(state, platform, windows, &event);
    windows.lang = &lang;
    TInfoStart info(&event);
    windows.info = &info;
    event.setWindows(windows);

    SessionSignals signals(&app, [&event] { event.close(); });

    event.showMaximized();
    return app.exec();
}
