// Almarin: picture calendars around the birthdays of the people in a user's life.

#include "core/state/appstate.h"
#include "ui/mainwindow/programwindows.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/qtplatform.h"
#include "ui/platform/sessionsignals.h"
#include "ui/reminder/reminder.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char** argv)
{
    // Started at login to tell the birthdays due: that alone, then the end.
    if (almarin::IsReminderStart(argc, argv))
        return almarin::RunReminder(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Almarin"));
    // The desktop matches the windows to almarin.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("almarin"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/almarin.png").arg(size));
    QApplication::setWindowIcon(icon);

    using namespace almarin;
    // Ending the session closes the main window the normal way, which writes
    // the persons (a running import is stopped first, without asking). A signal that comes while the windows are being made waits
    // for the event loop.
    MainWindow* mainWindow = nullptr;
    SessionSignals signals(&app, [&mainWindow] {
        if (mainWindow)
            mainWindow->endSession();
        else
            QCoreApplication::quit();
    });

    AppState state;
    QtPlatform platform;
    platform.useTexts(state.texts);
    ProgramWindows program(state, platform, StartEnvironment::FromProcess());
    mainWindow = &program.mainWindow();

    mainWindow->showMaximized();
    // Started with a file (the desktop opens GEDCOM and vCard files with the
    // program): once the window is up, the import is offered for it.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && !arguments[1].startsWith(QLatin1String("--")))
        QTimer::singleShot(0, mainWindow, [window = mainWindow, path = arguments[1]] { window->offerImport(path); });
    const int result = app.exec();
    mainWindow = nullptr;
    return result;
}
