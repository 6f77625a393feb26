// Atomic writes that fail at their last step, when the new file goes to disk
// and is swapped in: the writer reports the failure, the old file stays
// whole, and nothing is left beside it.

#include "core/calendar/holidays.h"
#include "core/persons/personlist.h"
#include "core/persons/photofiles.h"
#include "filesizelimit.h"
#include "testfiles.h"
#include "testmain.h"
#include "core/settings/inifile.h"
#include "core/settings/settingsfile.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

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

// A photograph of a few kilobytes as a JPEG, and the bytes it is written as.
QImage Photo()
{
    QImage image(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    return image;
}

QByteArray JpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return bytes;
}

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
        QTest::addColumn<QString>("name");      // of the file written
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
                << fault << Writer([plain](const QString& path) { return WriteFileAtomically(path, plain); })
                << "file" << plain << 1000;
            QTest::addRow("person file, %s", how)
                << fault << Writer([persons](const QString& path) { return SavePersonFile(path, persons); })
                << "almarin.csv" << personBytes << 1000;
            QTest::addRow("holiday file, %s", how)
                << fault << Writer([holidays](const QString& path) { return WriteHolidayFile(path, holidays); })
                << "holiday.ini" << EncodeHolidays(holidays.rows) << 1000;
            QTest::addRow("settings file, %s", how)
                << fault << Writer([ini](const QString& path) { return ini.save(path); }) << "almarin.ini" << iniBytes
                << 200;
            QTest::addRow("photo, %s", how) << fault << Writer([](const QString& path) {
                const QFileInfo file(path);
                return WritePhotoFile(file.path(), file.completeBaseName(), Photo());
            }) << "Ann.jpg" << JpegBytes(Photo()) << 1000;
        }
    }

    void failedCommitKeepsTheOldFile()
    {
        QFETCH(Fault, fault);
        QFETCH(Writer, write);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, limit);
        QTemporaryDir dir;
        g_folder = dir.filePath("data");
        QVERIFY(QDir().mkdir(g_folder));
        const QString path = g_folder + "/" + name;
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
        QCOMPARE(QDir(g_folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        // Without the fault the same write succeeds.
        QVERIFY(write(path).ok);
        QCOMPARE(ReadAll(path), bytes);
    }
};

ALMARIN_TEST_MAIN(TestAtomicWrite, QGuiApplication)
#include "test_atomicwrite.moc"
