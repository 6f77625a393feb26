// Atomic writes that fail at their last step, when the new file goes to disk
// and is swapped in: the writer reports the failure, the old file stays
// whole, and nothing is left beside it.

#include "common/holidays.h"
#include "eventmain/persons/personlist.h"
#include "filesizelimit.h"
#include "testfiles.h"
#include "testmain.h"
#include "tune/inifile.h"
#include "tune/settingsfile.h"

#include <QCoreApplication>
#include <QDir>

#include <functional>

using namespace almarin;
using namespace almarin::test;

namespace {

using Writer = std::function<FileResult(const QString& path)>;

PersonList ManyPersons()
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QString::asprintf("%02d%02d19%02dPerson %d", i % 12 + 1, i % 28 + 1, i % 100, i);
    PersonList list;
    list.assignFromLines(lines);
    return list;
}

HolidayList ManyHolidays()
{
    HolidayList list;
    for (int i = 0; i < 200; ++i)
        list.rows << HolidayList::Make(QStringLiteral("Holiday %1").arg(i), i % 12 + 1, i % 28 + 1);
    return list;
}

// Moves the folder being written into away just before the new file is
// swapped in, and puts a plain file in its place: the swap cannot happen.
QString g_folder;
void MoveTheFolderAway(const QString&)
{
    QVERIFY(QDir().rename(g_folder, g_folder + ".away"));
    WriteFile(g_folder, "a file where the folder was");
}

enum class Fault { DiskFullAtTheEnd, FolderGoneBeforeTheSwap };

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Fault)

class TestAtomicWrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failedCommitKeepsTheOldFile_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Writer>("write");
        QTest::addColumn<QByteArray>("bytes");  // what the writer would write
        QTest::addColumn<int>("limit");

        const QByteArray plain(6000, 'x');
        const PersonList persons = ManyPersons();
        QByteArray personBytes;
        for (const QString& line : persons.lines())
            personBytes += line.toUtf8() + '\n';
        const HolidayList holidays = ManyHolidays();
        IniDocument ini;
        WriteSettings(ini, Settings{});
        QByteArray iniBytes;
        for (const QString& line : ini.lines())
            iniBytes += line.toUtf8() + '\n';

        for (Fault fault : {Fault::DiskFullAtTheEnd, Fault::FolderGoneBeforeTheSwap}) {
            const char* how = fault == Fault::DiskFullAtTheEnd ? "disk full at the end" : "folder gone before the swap";
            QTest::addRow("any file, %s", how)
                << fault << Writer([plain](const QString& path) { return WriteFileAtomically(path, plain); }) << plain
                << 1000;
            QTest::addRow("person file, %s", how)
                << fault << Writer([persons](const QString& path) { return SavePersonFile(path, persons); })
                << personBytes << 1000;
            QTest::addRow("holiday file, %s", how)
                << fault << Writer([holidays](const QString& path) { return WriteHolidayFile(path, holidays); })
                << EncodeHolidays(holidays.rows) << 1000;
            QTest::addRow("settings file, %s", how)
                << fault << Writer([ini](const QString& path) { return ini.save(path); }) << iniBytes << 200;
        }
    }

    void failedCommitKeepsTheOldFile()
    {
        QFETCH(Fault, fault);
        QFETCH(Writer, write);
        QFETCH(QByteArray, bytes);
        QFETCH(int, limit);
        QTemporaryDir dir;
        g_folder = dir.filePath("data");
        QVERIFY(QDir().mkdir(g_folder));
        const QString path = g_folder + "/file";
        const QByteArray old("the old content\n");
        WriteFile(path, old);

        FileResult result;
        if (fault == Fault::DiskFullAtTheEnd) {
            // The bytes meet the limit at the final step, not in write().
            QVERIFY(WaitsForTheFinalStep(dir.filePath("probe"), bytes, rlim_t(limit)));
            FileSizeLimit fence{rlim_t(limit)};
            QVERIFY(fence.isSet());
            result = write(path);
        } else {
            SetBeforeCommitHook(MoveTheFolderAway);
            result = write(path);
            SetBeforeCommitHook(nullptr);
            QVERIFY(QFile::remove(g_folder));
            QVERIFY(QDir().rename(g_folder + ".away", g_folder));
        }
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(g_folder).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});

        // Without the fault the same write succeeds.
        QVERIFY(write(path).ok);
        QCOMPARE(ReadAll(path), bytes);
    }
};

ALMARIN_TEST_MAIN(TestAtomicWrite, QCoreApplication)
#include "test_atomicwrite.moc"
