// Ending the session: the signals that end it close the main window the normal
// way, so the persons are written.

#include "ui/platform/sessionsignals.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

using namespace almarin;

class TestSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signalsArriveOnTheEventLoop()
    {
        int calls = 0;
        {
            SessionSignals signals(nullptr, [&calls] { ++calls; });
            for (int s : {SIGTERM, SIGINT, SIGHUP}) {
                const int before = calls;
                ::raise(s);
                QTRY_COMPARE(calls, before + 1);
            }
        }
        QCOMPARE(calls, 3);
    }

    // The real program, ended by SIGTERM, writes its person file sorted.
    void terminatedProgramWritesItsPersons()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.path() + "/Almarin"));
        const QString file = home.path() + "/Almarin/almarin.csv";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("05201987Bob\r\n01011990Ann");
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(ALMARIN_EXECUTABLE, {});
        QVERIFY(program.waitForStarted());
        // The photo folder appears once the program has read its persons;
        // then end the session.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(home.path() + "/Almarin/foto").isDir(), 60000);
        QVERIFY(program.state() == QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("01011990Ann\n05201987Bob\n"));
    }
};

ALMARIN_TEST_MAIN(TestSession, QCoreApplication)
#include "test_session.moc"
