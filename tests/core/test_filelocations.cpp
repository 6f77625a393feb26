// Where the files live, and what the first start creates.

#include "core/files/filelocations.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace almarin;

// Checks FileLocations::Resolve, which derives every path from a program folder and a home folder.
// It also checks CreateDataFiles, which makes the data folder, the photo folder and an empty
// person file, and returns one CreationProblem for each path it could not make.
class TestFileLocations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dataFolderFollowsHome_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("dataFolder");
        // With a home folder the data lives in its "Almarin/" subfolder; an empty or
        // whitespace-only home falls back to the program folder passed first.
        QTest::newRow("home set") << "/home/ann" << "/home/ann/Almarin/";
        QTest::newRow("home empty") << "" << "/opt/almarin/";
        QTest::newRow("home blank") << "  \t" << "/opt/almarin/";
    }
    void dataFolderFollowsHome()
    {
        QFETCH(QString, home);
        QFETCH(QString, dataFolder);
        const FileLocations l = FileLocations::Resolve("/opt/almarin/", home);
        QCOMPARE(l.dataFolder, dataFolder);
        QCOMPARE(l.personFilePath, dataFolder + "almarin.csv");
        QCOMPARE(l.holidayFilePath, dataFolder + "holiday.ini");
        QCOMPARE(l.photoFolderPath, dataFolder + "foto");
        QCOMPARE(l.settingsFilePath(), dataFolder + "/almarin.ini");
        // The language list comes from the program folder in every row, whatever the home folder
        // is.
        QCOMPARE(l.languageListPath(), QString("/opt/almarin/almarin.lng"));
    }

    void firstStartCreatesTheFilesAndASecondChangesNothing()
    {
        QTemporaryDir home;
        // The program folder is given a path that does not exist, since these checks look only at
        // paths derived from the home folder.
        const FileLocations l = FileLocations::Resolve("/unused/", home.path());
        QVERIFY(CreateDataFiles(l).isEmpty());
        QVERIFY(QFileInfo(l.dataFolder).isDir());
        QVERIFY(QFileInfo(l.photoFolderPath).isDir());
        QCOMPARE(QFileInfo(l.personFilePath).size(), 0);

        QFile file(l.personFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Twelve bytes: eight date digits, "Ann" and the newline. The size check below shows that
        // the second run left the existing file untouched.
        file.write("01011990Ann\n");
        file.close();
        QVERIFY(CreateDataFiles(l).isEmpty());
        QCOMPARE(QFileInfo(l.personFilePath).size(), 12);
    }

    void problemsNameThePathAndTheReason()
    {
        QTemporaryDir base;
        // HOME names a folder that does not exist: the data folder (one level
        // only) cannot be made, and nothing inside it is tried.
        const FileLocations missing = FileLocations::Resolve("/unused/", base.filePath("no/such/home"));
        const QList<CreationProblem> problems = CreateDataFiles(missing);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].path, missing.dataFolder);
        // The reason must be filled in, so the user learns why the path failed and not only which
        // path it was.
        QVERIFY(!problems[0].reason.isEmpty());

        // A file stands where the photo folder belongs: reported, not replaced.
        const FileLocations l = FileLocations::Resolve("/unused/", base.path());
        // The data folder is made beforehand, so the photo folder is the only path that can fail.
        QVERIFY(QDir().mkpath(l.dataFolder));
        QFile blocker(l.photoFolderPath);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QList<CreationProblem> second = CreateDataFiles(l);
        QCOMPARE(second.size(), 1);
        QCOMPARE(second[0].path, l.photoFolderPath);
        QVERIFY(QFileInfo(l.photoFolderPath).isFile());
        // The person file is still created after the photo folder failed, so one problem does not
        // stop the remaining paths.
        QVERIFY(QFileInfo::exists(l.personFilePath));
    }
};

// A QCoreApplication is enough here, as nothing in these tests draws or loads images.
ALMARIN_TEST_MAIN(TestFileLocations, QCoreApplication)
#include "test_filelocations.moc"
