// The real program started through a launcher link, as the desktop starts it:
// from the build folder, and from the Debian package unpacked into a folder.
// Either way it must find its language files beside its real executable (the
// main window gets the Russian title of the first language in the list), carry
// the application icon, and write its person file when the session ends.

#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

class TestLauncher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A link to the build's executable from an unrelated folder.
    void buildFolderThroughLink()
    {
        QTemporaryDir bin;
        const QString launcher = bin.path() + QStringLiteral("/almarin");
        QVERIFY(QFile::link(QStringLiteral(ALMARIN_EXECUTABLE), launcher));
        RunAndCheck(launcher);
    }

    // usr/bin/almarin of the package unpacked by the package test's setup.
    void unpackedPackage()
    {
        const QString root = qEnvironmentVariable("ALMARIN_PACKAGE_ROOT");
        if (root.isEmpty())
            QSKIP("ALMARIN_PACKAGE_ROOT names no unpacked package");
        const QString launcher = root + QStringLiteral("/usr/bin/almarin");
        QVERIFY2(QFileInfo(launcher).isSymLink(), qPrintable(launcher));
        QCOMPARE(QFileInfo(launcher).canonicalFilePath(),
                 QFileInfo(root + QStringLiteral("/usr/lib/almarin/almarin")).canonicalFilePath());
        RunAndCheck(launcher);
    }

private:
    static QString RussianTitle()
    {
        QFile ini(QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/Russian.ini"));
        if (!ini.open(QIODevice::ReadOnly))
            return {};
        const QByteArray marker = "[MAIN]\nCaption=";
        const QByteArray text = ini.readAll().replace("\r\n", "\n");
        const int at = text.indexOf(marker);
        if (at < 0)
            return {};
        const int start = at + marker.size();
        return QString::fromUtf8(text.mid(start, text.indexOf('\n', start) - start));
    }

    // The main window's title and its icon's sizes when it was shown, as the
    // plugin wrote them; empty while it is not shown yet.
    static QStringList ShownMainWindow(const QString& logPath)
    {
        QFile log(logPath);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : log.readAll().split('\n'))
            if (line.startsWith("Event\t"))
                return QString::fromUtf8(line).split(QLatin1Char('\t')).mid(1);
        return {};
    }

    static void RunAndCheck(const QString& launcher)
    {
        const QString expected = RussianTitle();
        QVERIFY(!expected.isEmpty());
        QVERIFY(expected != QStringLiteral("Almarin")); // the built-in English title

        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/Almarin")));
        const QString personFile = home.path() + QStringLiteral("/Almarin/almarin.csv");
        {
            QFile f(personFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("05201987Bob\n01011990Ann\n");
        }
        const QString titles = home.path() + QStringLiteral("/titles.txt");

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ALMARIN_TEST_PLUGIN_DIR));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("almarintitles"));
        env.insert(QStringLiteral("ALMARIN_TITLE_LOG"), titles);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // Started the way a desktop starts it: by the launcher's path, not the
        // executable's.
        program.start(launcher, {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!ShownMainWindow(titles).isEmpty() || program.state() != QProcess::Running, 60000);
        const QStringList shown = ShownMainWindow(titles);
        QCOMPARE(shown.value(0), expected);
        QCOMPARE(shown.value(1), QStringLiteral("16,32,48,64,128,256"));
        QVERIFY(program.state() == QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QFile f(personFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("01011990Ann\n05201987Bob\n"));
        QVERIFY(QFileInfo(home.path() + QStringLiteral("/Almarin/foto")).isDir());
    }
};

ALMARIN_TEST_MAIN(TestLauncher, QCoreApplication)
#include "test_launcher.moc"
