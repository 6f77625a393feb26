// Saves killed in the middle: a helper program (tools/save_once.cpp) does one
// save of the program and is killed with SIGKILL at every point the file
// layer passes and after random delays. Each file of the data folder is then
// the old one or the new one, whole, and nothing is left beside them that a
// later start could take for data (a new file killed before its swap may stay
// under a name no start reads). And a data folder that cannot be written
// while its files can: the save says why and the files stay.

#include "core/calendar/holidays.h"
#include "core/persons/personlist.h"
#include "core/persons/photofiles.h"
#include "core/settings/inifile.h"
#include "testfiles.h"
#include "testmain.h"
#include "unprivileged.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <csignal>
#include <sys/stat.h>
#include <thread>

using namespace almarin;
using namespace almarin::test;

namespace {

// Every file below the folder by its relative path, with its bytes.
using Files = QMap<QString, QByteArray>;

Files FilesBelow(const QString& folder)
{
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadAll(path));
    }
    return files;
}

QImage Plain(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The data a user has before the save.
void PrepareOldData(const QString& kind, const QString& folder)
{
    QDir().mkpath(folder + "/foto");
    if (kind == "persons") {
        WriteFile(folder + "/almarin.csv", "01011990Old Ann\n02021990Old Bob\n");
    } else if (kind == "settings") {
        WriteFile(folder + "/almarin.ini", "[COMMON]\nHORZLINES=3\n\n[LANGUAGES]\nLANGUAGE=Russian\n");
    } else if (kind == "holidays") {
        HolidayList old;
        old.rows = {HolidayList::Make("Old day", 4, 4)};
        QVERIFY(WriteHolidayFile(folder + "/holiday.ini", old).ok);
    } else {
        QVERIFY(WritePhotoFile(folder + "/foto", kind == "photo" ? "Ann" : "Person 1", Plain(Qt::red)).ok);
    }
}

// A line of the helper's output, waiting for it.
QByteArray ReadLine(QProcess& helper)
{
    while (!helper.canReadLine()) {
        if (!helper.waitForReadyRead(30'000))
            return {};
    }
    return helper.readLine().trimmed();
}

struct Run {
    bool killed = false;  // the helper was killed before it ended
    QByteArray lastLine;
    qint64 saveMicroseconds = 0;  // from the save's start to its end, when not killed
};

// Runs the save in `folder`; with `stopAt` kills it at that point, with a
// delay kills it that long after the save began.
Run RunSave(const QString& kind, const QString& folder, int stopAt, std::chrono::microseconds delay = {})
{
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{kind, folder};
    if (stopAt > 0)
        arguments << QString::number(stopAt);
    helper.start(QStringLiteral(ALMARIN_SAVE_ONCE), arguments);
    Run run;
    if (!helper.waitForStarted())
        return run;
    // Taken now: once the helper has ended and been reaped the process
    // knows no id, and kill(0) would reach this test's own process group.
    const pid_t pid = pid_t(helper.processId());
    if (pid <= 0)
        return run;
    run.lastLine = ReadLine(helper);  // "saving"
    QElapsedTimer timer;
    timer.start();
    if (stopAt > 0) {
        run.lastLine = ReadLine(helper);  // "point N STEP", then it waits stopped
    } else if (delay.count() > 0) {
        std::this_thread::sleep_for(delay);
    } else {
        run.lastLine = ReadLine(helper);  // "saved N"
        run.saveMicroseconds = timer.nsecsElapsed() / 1000;
    }
    if (stopAt > 0 || delay.count() > 0)
        ::kill(pid, SIGKILL);
    helper.waitForFinished(30'000);
    run.killed = helper.exitStatus() == QProcess::CrashExit;
    return run;
}

// Each file old or new, whole; no other file but the hidden new files of a
// photo batch, which no start reads (they are not "<name>.jpg").
QString Damage(const Files& now, const Files& old, const Files& saved)
{
    QStringList names = now.keys() + old.keys() + saved.keys();
    names.removeDuplicates();
    for (const QString& name : std::as_const(names)) {
        const bool known = old.contains(name) || saved.contains(name);
        if (!known) {
            // The new file of a write killed between naming it and swapping
            // it in ("almarin.csv.QsZnTk"), or of an import's photographs:
            // names no start reads.
            const QString file = QFileInfo(name).fileName();
            static const QRegularExpression saveFile("^[^/]+\\.(csv|ini|jpg)\\.[A-Za-z0-9]{6}$");
            if (!(name.startsWith("foto/.import-") && file.endsWith(".tmp")) && !saveFile.match(file).hasMatch())
                return "a file left beside the data: " + name;
            continue;
        }
        const auto value = [&](const Files& files) { return files.contains(name) ? files[name] : QByteArray("<none>"); };
        if (value(now) != value(old) && value(now) != value(saved))
            return QString("%1 is neither the old file nor the new one (%2 bytes)").arg(name).arg(value(now).size());
    }
    return {};
}

} // namespace

class TestKilledSaves : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("randomKills");
        QTest::newRow("person file") << "persons" << 60;
        QTest::newRow("settings file") << "settings" << 60;
        QTest::newRow("holiday file") << "holidays" << 60;
        QTest::newRow("photograph") << "photo" << 60;
        QTest::newRow("import's photographs") << "import" << 60;
    }
    void killedSave()
    {
        QFETCH(QString, kind);
        QFETCH(int, randomKills);
        QTemporaryDir dir;
        int runs = 0;
        const auto fresh = [&] {
            const QString folder = dir.filePath(QString::number(++runs));
            PrepareOldData(kind, folder);
            return folder;
        };

        // A whole save: the old and the new data, the points, the time it takes.
        const QString first = fresh();
        const Files old = FilesBelow(first);
        const Run whole = RunSave(kind, first, 0);
        const qint64 took = whole.saveMicroseconds;
        QVERIFY2(!whole.killed && whole.lastLine.startsWith("saved "), whole.lastLine.constData());
        const int points = whole.lastLine.mid(6).toInt();
        QVERIFY(points >= 4);
        const Files saved = FilesBelow(first);
        QVERIFY(saved != old);

        QStringList steps;
        for (int point = 1; point <= points; ++point) {
            const QString folder = fresh();
            const Run run = RunSave(kind, folder, point);
            QVERIFY2(run.killed, qPrintable(QString("point %1: %2").arg(point).arg(run.lastLine)));
            QVERIFY2(run.lastLine.startsWith("point " + QByteArray::number(point) + ' '), run.lastLine.constData());
            steps << QString::fromLatin1(run.lastLine.mid(run.lastLine.lastIndexOf(' ') + 1));
            const QString damage = Damage(FilesBelow(folder), old, saved);
            QVERIFY2(damage.isEmpty(), qPrintable(QString("killed at %1: %2").arg(QString::fromLatin1(run.lastLine), damage)));
        }
        int killed = 0;
        for (int k = 0; k < randomKills; ++k) {
            const QString folder = fresh();
            const auto delay = std::chrono::microseconds(1 + QRandomGenerator::global()->bounded(qMax<qint64>(took, 2)));
            const Run run = RunSave(kind, folder, 0, delay);
            killed += run.killed ? 1 : 0;
            const QString damage = Damage(FilesBelow(folder), old, saved);
            QVERIFY2(damage.isEmpty(), qPrintable(QString("killed after %1 us: %2").arg(delay.count()).arg(damage)));
        }
        qInfo("%s: killed at %d points (%s) and %d times after a random delay of up to %lld us (%d runs)",
              qPrintable(kind), points, qPrintable(steps.join(' ')), killed, took, randomKills);
    }

    // A data folder the user cannot write into, its files writable: every
    // save fails with the system's reason, and every file stays as it was
    // with nothing beside it.
    void readOnlyDataFolder()
    {
        ALMARIN_RUN_UNPRIVILEGED_WHEN_ROOT();
        QTemporaryDir dir;
        const QString folder = dir.filePath("Almarin");
        for (const char* kind : {"persons", "settings", "holidays", "photo"})
            PrepareOldData(kind, folder);
        const Files old = FilesBelow(folder);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder + "/foto").constData(), 0555) == 0);
        const auto restore = qScopeGuard([&] {
            ::chmod(QFile::encodeName(folder).constData(), 0755);
            ::chmod(QFile::encodeName(folder + "/foto").constData(), 0755);
        });
        QVERIFY(QFileInfo(folder + "/almarin.csv").isWritable());

        PersonList persons;
        QVERIFY(LoadPersonFile(folder + "/almarin.csv", persons).ok);
        persons.insertSorted("03031990New Cid");
        IniDocument ini;
        QVERIFY(ini.load(folder + "/almarin.ini").ok);
        ini.setValue("COMMON", "HORZLINES", "5");
        HolidayList holidays;
        QVERIFY(LoadHolidayFile(folder + "/holiday.ini", holidays).ok);
        holidays.rows << HolidayList::Make("New day", 5, 5);
        const QList<FileResult> results{SavePersonFile(folder + "/almarin.csv", persons), ini.save(folder + "/almarin.ini"),
                                        WriteHolidayFile(folder + "/holiday.ini", holidays),
                                        WritePhotoFile(folder + "/foto", "Ann", Plain(Qt::blue))};
        for (const FileResult& result : results) {
            QVERIFY(!result.ok);
            QVERIFY2(result.error.contains("ermission"), qPrintable(result.error));
        }
        QCOMPARE(FilesBelow(folder), old);
    }
};

ALMARIN_TEST_MAIN(TestKilledSaves, QGuiApplication)
#include "test_killedsaves.moc"
