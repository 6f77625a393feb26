// The reminder at login: the autostart entry the settings write and remove,
// the program started with --remind against a notification service on a
// session bus of the test's own (what it sends, that it writes nothing, that
// it sends nothing when nothing is due), and its own window without a
// service.

#include "notificationservice.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"
#include "ui/reminder/autostart.h"
#include "ui/reminder/notification.h"
#include "ui/reminder/reminder.h"
#include "ui/reminder/remindercontent.h"
#include "ui/reminder/reminderwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace almarin;
using namespace almarin::test;

namespace {

QString Record(QDate date, const QString& year, const QString& name)
{
    return date.toString(u"MMdd") + year + name;
}

// Every file under the folder with its bytes and time, to see that nothing
// was written.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        files.insert(path, info.isDir() ? QByteArray("<folder>")
                                        : ReadAll(path) + info.lastModified().toString(Qt::ISODateWithMs).toUtf8());
    }
    return files;
}

// A data folder with persons, one photograph and the settings in English.
struct Home {
    QTemporaryDir dir;
    Home(const QByteArray& persons, const QByteArray& settings = "[LANGUAGES]\nLANGUAGE=English\n")
    {
        WriteFile(dir.path() + "/Almarin/almarin.csv", persons);
        WriteFile(dir.path() + "/Almarin/almarin.ini", settings);
        QDir().mkpath(dir.path() + "/Almarin/foto");
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(Qt::magenta);
        QVERIFY(photo.save(dir.path() + "/Almarin/foto/Ben Brown.jpg", "JPEG"));
    }
    QString path() const { return dir.path(); }
};

// The program started with --remind in `home`, on the bus at `address`.
struct Reminder {
    QProcess process;
    Reminder(const QString& home, const QString& address)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(ALMARIN_EXECUTABLE, {"--remind"});
    }
    ~Reminder()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

} // namespace

class TestReminder : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }

private Q_SLOTS:
    // The program with --remind sends one notification naming today's and
    // tomorrow's birthdays with the ages reached, the first photograph as
    // its image and a default action; it writes nothing, and ends when the
    // notification is closed.
    void notificationSent()
    {
        const QDate today = QDate::currentDate();
        const QDate tomorrow = today.addDays(1);
        const QByteArray persons = (Record(today, "0000", "Ann Adams") + "\n" + Record(today, "1990", "Ben Brown")
                                    + "\n" + Record(tomorrow, "1980", "Cid Clark") + "\n"
                                    + Record(today.addDays(2), "1970", "Dan Drew") + "\n")
                                       .toUtf8();
        Home home(persons);
        SessionBus bus;
        QString error;
        QVERIFY2(bus.start(&error), qPrintable(error));
        NotificationService service;
        QVERIFY(service.serveOn(bus.address(), "notificationSent"));
        const auto before = Snapshot(home.path());

        Reminder reminder(home.path(), bus.address());
        QTRY_COMPARE_WITH_TIMEOUT(service.received.size(), 1, 20000);
        const NotificationService::Notification& n = service.received[0];
        QCOMPARE(n.appName, QString("Almarin"));
        QCOMPARE(n.summary, QString("Birthdays"));
        QCOMPARE(n.body, QString("Today: Ann Adams\nToday: Ben Brown, turns %1\nTomorrow: Cid Clark, turns %2")
                             .arg(today.year() - 1990)
                             .arg(tomorrow.year() - 1980));
        QCOMPARE(n.actions, QStringList({"default", "Open the calendar"}));
        QCOMPARE(n.desktopEntry, QString("almarin"));
        // Ben's photograph (Ann has none), at most 128 pixels on a side.
        QCOMPARE(n.image.size(), QSize(128, 85));
        const QColor middle = n.image.pixelColor(64, 42);
        QVERIFY2(middle.red() > 200 && middle.green() < 60 && middle.blue() > 200, qPrintable(middle.name()));

        // It waits for the action, and goes when the notification closes.
        QTest::qWait(200);
        QCOMPARE(reminder.process.state(), QProcess::Running);
        service.close(1);
        QTRY_COMPARE_WITH_TIMEOUT(reminder.process.state(), QProcess::NotRunning, 10000);
        QCOMPARE(reminder.process.exitCode(), 0);
        QCOMPARE(service.received.size(), 1);
        QCOMPARE(Snapshot(home.path()), before);
    }

    // A service that reads markup gets the names escaped.
    void markupEscaped()
    {
        const QDate today = QDate::currentDate();
        Home home((Record(today, "2000", "Ann & <Bo>") + "\n").toUtf8());
        SessionBus bus;
        QVERIFY(bus.start());
        NotificationService service;
        service.capabilities << "body-markup";
        QVERIFY(service.serveOn(bus.address(), "markupEscaped"));
        Reminder reminder(home.path(), bus.address());
        QTRY_COMPARE_WITH_TIMEOUT(service.received.size(), 1, 20000);
        QCOMPARE(service.received[0].body, QString("Today: Ann &amp; &lt;Bo&gt;, turns %1").arg(today.year() - 2000));
        QVERIFY(service.received[0].image.isNull());
        service.close(1);
        QTRY_COMPARE_WITH_TIMEOUT(reminder.process.state(), QProcess::NotRunning, 10000);
    }

    // Nothing today or tomorrow: no notification, and the program ends.
    void nothingDue()
    {
        const QDate today = QDate::currentDate();
        Home home((Record(today.addDays(2), "1990", "Ann Adams") + "\n" + Record(today.addDays(-1), "1990", "Bo")
                   + "\n")
                      .toUtf8());
        SessionBus bus;
        QVERIFY(bus.start());
        NotificationService service;
        QVERIFY(service.serveOn(bus.address(), "nothingDue"));
        Reminder reminder(home.path(), bus.address());
        QTRY_COMPARE_WITH_TIMEOUT(reminder.process.state(), QProcess::NotRunning, 20000);
        QCOMPARE(reminder.process.exitCode(), 0);
        QCOMPARE(service.received.size(), 0);
    }

    // The lines follow the leap choice and the language of the settings file.
    void linesOfTheSettings()
    {
        // A byte-order mark and CR LF line ends, as other programs write.
        Home home("\xEF\xBB\xBF" "02292000Lea\r\n02282001Kim\r\n",
                  "[LANGUAGES]\nLANGUAGE=German\n[BIRTHDAYS]\nLEAPDAY=2\n");
        const FileLocations locations = FileLocations::Resolve(ALMARIN_PROGRAM_DIR "/", home.path());
        const ReminderContent content = ReadReminder(locations, QDate(2027, 2, 28));
        QCOMPARE(content.title(), QString("Geburtstage"));
        QCOMPARE(content.body(), QString("Heute: Kim, wird 26\nMorgen: Lea, wird 27"));
        QVERIFY(ReadReminder(locations, QDate(2027, 2, 26)).isEmpty());
        QCOMPARE(ReadReminder(locations, QDate(2028, 2, 28)).body(),
                 QString("Heute: Kim, wird 27\nMorgen: Lea, wird 28"));
    }

    // Without a notification service the list shows in a window of its own,
    // with the photograph and a button that opens the program.
    void windowWithoutService()
    {
        const QDate today = QDate::currentDate();
        Home home((Record(today, "1990", "Ben Brown") + "\n").toUtf8());
        SessionBus bus;
        QVERIFY(bus.start());
        const FileLocations locations = FileLocations::Resolve(ALMARIN_PROGRAM_DIR "/", home.path());
        const ReminderContent content = ReadReminder(locations, today);
        QVERIFY(!content.isEmpty());
        ReminderNotification notification(QDBusConnection::connectToBus(bus.address(), "windowWithoutService"));
        QVERIFY(!notification.send(content));

        ReminderWindow window(content);
        window.show();
        QCOMPARE(window.windowTitle(), QString("Birthdays"));
        QCOMPARE(window.findChild<QLabel*>("ReminderText1")->text(),
                 QString("Today: Ben Brown, turns %1").arg(today.year() - 1990));
        QVERIFY(!window.findChild<QLabel*>("ReminderPhoto1")->pixmap().isNull());
        QVERIFY(!window.openChosen());
        window.findChild<QPushButton*>("ReminderOpen1")->click();
        QVERIFY(window.openChosen());
        QVERIFY(!window.isVisible());
    }

    // Hundreds of birthdays in two days: the window still fits the screen,
    // its buttons on it, and the list scrolls with every name in it.
    void windowOfAWholeFamily()
    {
        ReminderContent content;
        for (int k = 0; k < 600; ++k)
            content.lines.append({QStringLiteral("Anna Petrovna Smirnova %1").arg(k), 40, k < 300, QString()});
        ReminderWindow window(content);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY2(window.height() <= screen.height(), qPrintable(QString::number(window.height())));
        auto* open = window.findChild<QPushButton*>("ReminderOpen1");
        const QRect button(open->mapTo(&window, QPoint(0, 0)), open->size());
        QVERIFY(window.rect().contains(button));
        QCOMPARE(window.findChild<QLabel*>("ReminderText1")->text().count('\n'), 599);
    }

    // The settings' box writes the autostart entry on OK and removes it when
    // unticked; Cancel leaves it as it is.
    void autostartEntry()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString entry = config.path() + "/autostart/almarin.desktop";
        QTemporaryDir home;
        Program p;
        p.start(home.path(), programFolder());
        p.show();
        auto* box = p.settingsDialog->findChild<QCheckBox*>("CheckRemind1");
        QVERIFY(box);
        QVERIFY(!box->isChecked());

        const auto run = [&](bool ticked, bool ok) {
            QTimer::singleShot(0, p.settingsDialog, [&, ticked, ok] {
                box->setChecked(ticked);
                ok ? p.settingsDialog->confirm() : p.settingsDialog->cancel();
            });
            p.mainWindow->editSettings();
        };
        run(true, false);
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!box->isChecked());
        run(true, true);
        QVERIFY(QFile::exists(entry));
        const QByteArray text = ReadAll(entry);
        QVERIFY2(text.contains("\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + " --remind\n"), text);
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        run(false, true);
        QVERIFY(!QFile::exists(entry));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The entry is the package's desktop entry started with --remind, quietly.
    void entryFromThePackage()
    {
        const QByteArray packaged = ReadAll(ALMARIN_SOURCE_DIR "/packaging/almarin.desktop");
        const QByteArray text = AutostartEntryText(packaged, "/opt/my apps/almarin");
        QVERIFY(text.contains("\nExec=\"/opt/my apps/almarin\" --remind\nStartupNotify=false\n"));
        QVERIFY(!text.contains("TryExec="));
        QCOMPARE(text.count("Exec="), 1);
        for (const QByteArray& line : packaged.split('\n'))
            if (!line.startsWith("Exec=") && !line.startsWith("TryExec=") && !line.startsWith("StartupNotify="))
                QVERIFY2(text.contains(line), line);
        QCOMPARE(AutostartEntryText({}, "/usr/bin/almarin"),
                 QByteArray("[Desktop Entry]\nType=Application\nName=Almarin\nIcon=almarin\nExec=/usr/bin/almarin "
                            "--remind\nStartupNotify=false\nTerminal=false\n"));
    }

    // Opened from the notification, the program starts on today's Day page.
    void opensOnToday()
    {
        QVERIFY(StartsOnToday({"almarin", "--birthdays-today"}));
        QVERIFY(!StartsOnToday({"--birthdays-today"}));
        QVERIFY(!StartsOnToday({"almarin"}));
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.csv", "12151990Ann\n12161990Ben\n");
        Program p;
        p.start(home.path(), programFolder(), QDate(2026, 12, 15));
        p.mainWindow->startOnToday();
        p.show();
        const ViewState& v = p.state.view;
        QCOMPARE(v.viewMode, int(DayView));
        QCOMPARE(v.pickerDate, QDate(2026, 12, 15));
        QCOMPARE(v.visibleCount, 1);
        QCOMPARE(p.state.persons.at(v.visibleFirst), QString("12151990Ann"));
    }
};

ALMARIN_TEST_MAIN(TestReminder, QApplication)

#include "test_reminder.moc"
