// Ending the session: the signals that end it close the main window the normal
// way, so the persons are written.

#include "platform/sessionsignals.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
        // Let it come up, then end the session.
        QTest::qWait(1500);
        QVERIFY(program.state() == QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("01011990Ann\n05201987Bob\n"));
    }
};

ALMARIN_TEST_MAIN(TestSession, QCoreApplication)
#include "test_session.moc"
