// Almarin: picture calendars around the birthdays of the people in a user's life.

#include "eventmain/appstate.h"
#include "eventmain/programwindows.h"
#include "eventmain/tevent.h"
#include "platform/qtplatform.h"
#include "platform/sessionsignals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Almarin"));

    using namespace almarin;
    AppState state;
    QtPlatform platform;
    ProgramWindows program(state, platform, StartEnvironment::FromProcess());
    TEvent& event = program.event();

    // Ending the session closes the main window the normal way, which writes
    // the persons.
    SessionSignals signals(&app, [&event] { event.close(); });

    event.showMaximized();
    return app.exec();
}
