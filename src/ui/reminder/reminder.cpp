/*
 * Runs the login reminder as a process of its own. It reads today's and tomorrow's birthdays and
 * shows them as a notification, or in a modal window when no notification service answers. The
 * program is started detached on today's page when the user opens it. With a notification, the
 * event loop runs until the notification finishes or a 30-minute wait ends.
 */
#include "reminder.h"

#include "autostart.h"
#include "core/state/appstate.h"
#include "notification.h"
#include "remindercontent.h"
#include "reminderwindow.h"

#include <QApplication>
#include <QIcon>
#include <QProcess>
#include <QTimer>

#include <cstring>

namespace almarin {

namespace {

// How long the sender waits for the notification's action before it ends.
constexpr int ActionWaitMs = 30 * 60 * 1000;

} // namespace

bool IsReminderStart(int argc, char** argv)
{
    // The raw argv is read before any application object exists; index 0, the program itself, is
    // skipped.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], RemindArgument) == 0)
            return true;
    return false;
}

bool StartsOnToday(const QStringList& arguments)
{
    // The first argument, the program path, is skipped.
    return arguments.mid(1).contains(QLatin1String(TodayArgument));
}

bool StartProgramOnToday()
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {QLatin1String(TodayArgument)});
}

int RunReminder(int& argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Almarin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("almarin"));
    // Closing a window must not end the process; it ends only through quit() or by returning.
    QApplication::setQuitOnLastWindowClosed(false);
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/almarin.png").arg(size));
    QApplication::setWindowIcon(icon);

    const StartEnvironment environment = StartEnvironment::FromProcess();
    const FileLocations locations = FileLocations::Resolve(environment.programFolder, environment.home);
    const ReminderContent content = ReadReminder(locations, environment.today);
    // With nothing due, the process returns before anything touches the bus or shows a window.
    if (content.isEmpty())
        return 0;

    ReminderNotification notification(QDBusConnection::sessionBus());
    if (notification.send(content)) {
        QObject::connect(&notification, &ReminderNotification::opened, &app, [] { StartProgramOnToday(); });
        QObject::connect(&notification, &ReminderNotification::finished, &app, &QCoreApplication::quit);
        // This ends the process even if the service never reports the notification closed.
        QTimer::singleShot(ActionWaitMs, &app, &QCoreApplication::quit);
        return app.exec();
    }

    // Reached when the bus is not connected, or when the capability or Notify call fails or times
    // out.
    ReminderWindow window(content);
    window.exec();
    if (window.openChosen())
        StartProgramOnToday();
    return 0;
}

} // namespace almarin
