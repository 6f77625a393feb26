// Person changes and their photograph files: the file names, staying inside
// the photo folder, the order of file and record changes, and what a failure
// leaves behind.

#include "core/persons/personedit.h"
#include "core/persons/personrecord.h"
#include "core/persons/photofiles.h"
#include "filehooks.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScopeGuard>

#include <cerrno>

using namespace almarin;
using namespace almarin::test;

namespace {

QImage Picture(QColor color, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A photo folder inside a parent folder that also holds a file, so that an
// escape from the photo folder would show.
struct Folders {
    QTemporaryDir root;
    QString photos;
    QString outside;

    Folders()
    {
        photos = root.filePath("Almarin/foto");
        outside = root.filePath("Almarin/almarin.csv");
        QDir().mkpath(photos);
        WriteFile(outside, "01011990Ann\n");
    }
    QStringList photoFiles() const { return QDir(photos).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); }
    QStringList dataEntries() const
    {
        return QDir(root.filePath("Almarin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
};

QString JpegFormat(const QString& path)
{
    return QString::fromLatin1(QImageReader(path).format());
}

} // namespace

class TestPersonEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every name without "/" or NUL keeps exactly its trimmed text as file name.
    void namesBecomeFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");  // empty: no file may be written
        QTest::newRow("plain") << "Ann Smith" << "Ann Smith.jpg";
        QTest::newRow("ending in a dot") << "Garner Robert F." << "Garner Robert F..jpg";
        QTest::newRow("blanks at the ends") << "  Ann Smith \t" << "Ann Smith.jpg";
        QTest::newRow("wildcards") << "A*n?" << "A*n?.jpg";
        QTest::newRow("dots only") << ".." << "...jpg";
        QTest::newRow("backslash") << "a\\b" << "a\\b.jpg";
        QTest::newRow("Cyrillic") << QString::fromUtf8("Иванова Анна") << QString::fromUtf8("Иванова Анна.jpg");
        QTest::newRow("empty") << "" << ".jpg";
        QTest::newRow("slash") << "../almarin" << "";
        QTest::newRow("leading slash") << "/tmp/x" << "";
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << "";
    }
    void namesBecomeFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        Folders f;
        const QStringList before = f.dataEntries();
        const FileResult written = WritePhotoFile(f.photos, name, Picture(Qt::red));
        QCOMPARE(written.ok, !file.isEmpty());
        QCOMPARE(f.photoFiles(), file.isEmpty() ? QStringList{} : QStringList{file});
        QCOMPARE(f.dataEntries(), before);
        QCOMPARE(ReadAll(f.outside), QByteArray("01011990Ann\n"));
        QCOMPARE(HasPhotoFile(f.photos, name), !file.isEmpty());
        if (file.isEmpty()) {
            QVERIFY(written.error.contains('/'));
            QVERIFY(PhotoFilePath(f.photos, name).isEmpty());
            QVERIFY(!RenamePhotoFile(f.photos, name, "Ann").ok);
            QVERIFY(!RenamePhotoFile(f.photos, "Ann", name).ok);
            QVERIFY(DeletePhotoFile(f.photos, name).ok);  // names no file: nothing to delete
            QCOMPARE(ReadAll(f.outside), QByteArray("01011990Ann\n"));
            return;
        }
        QCOMPARE(JpegFormat(f.photos + "/" + file), QString("jpeg"));
        QVERIFY(RenamePhotoFile(f.photos, name, "Renamed").ok);
        QCOMPARE(f.photoFiles(), QStringList{"Renamed.jpg"});
        QVERIFY(RenamePhotoFile(f.photos, "Renamed", name).ok);
        QVERIFY(DeletePhotoFile(f.photos, name).ok);
        QCOMPARE(f.photoFiles(), QStringList{});
        QCOMPARE(f.dataEntries(), before);
    }

    // "*" and "?" are ordinary characters: only the person's own file goes.
    void wildcardNamesTouchOnlyTheirOwnFile()
    {
        Folders f;
        for (const char* name : {"A*", "AB", "A", "A?", "Ax"})
            QVERIFY(WritePhotoFile(f.photos, name, Picture(Qt::blue)).ok);
        QVERIFY(DeletePhotoFile(f.photos, "A*").ok);
        QVERIFY(DeletePhotoFile(f.photos, "A?").ok);
        QCOMPARE(f.photoFiles(), (QStringList{"A.jpg", "AB.jpg", "Ax.jpg"}));
        QVERIFY(RenamePhotoFile(f.photos, "A", "A*").ok);
        QCOMPARE(f.photoFiles(), (QStringList{"A*.jpg", "AB.jpg", "Ax.jpg"}));
    }

    // A photograph file that is a link to a file elsewhere is not written
    // through; the file it points to stays as it is.
    void writesDoNotFollowLinksOutOfTheFolder()
    {
        Folders f;
        QVERIFY(QFile::link(f.outside, f.photos + "/Ann.jpg"));
        QVERIFY(!WritePhotoFile(f.photos, "Ann", Picture(Qt::red)).ok);
        QCOMPARE(ReadAll(f.outside), QByteArray("01011990Ann\n"));
        // A link inside the folder is fine.
        QVERIFY(WritePhotoFile(f.photos, "Bob", Picture(Qt::red)).ok);
        QVERIFY(QFile::link(f.photos + "/Bob.jpg", f.photos + "/Cid.jpg"));
        QVERIFY(WritePhotoFile(f.photos, "Cid", Picture(Qt::green)).ok);
    }

    // A picture read from PNG, with transparency, is written as a JPEG whose
    // see-through parts are white.
    void pngBecomesJpegOnWhite()
    {
        Folders f;
        QImage png(20, 20, QImage::Format_ARGB32);
        png.fill(Qt::transparent);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 10; ++x)
                png.setPixel(x, y, qRgb(0, 0, 255));
        const QString source = f.root.filePath("chosen.png");
        QVERIFY(png.save(source, "PNG"));
        const PictureRead read = ReadChosenPicture(source);
        QVERIFY(read.error.isEmpty());
        QVERIFY(WritePhotoFile(f.photos, "Ann", read.image).ok);
        const QString file = f.photos + "/Ann.jpg";
        QCOMPARE(JpegFormat(file), QString("jpeg"));
        const QImage back(file);
        QCOMPARE(back.size(), QSize(20, 20));
        QVERIFY(qBlue(back.pixel(3, 10)) > 200 && qRed(back.pixel(3, 10)) < 60);
        QVERIFY(qRed(back.pixel(16, 10)) > 230 && qGreen(back.pixel(16, 10)) > 230);
    }

    void unreadablePicturesSayWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("this is text, not a picture");
        QTest::newRow("cut JPEG") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
    }
    void unreadablePicturesSayWhy()
    {
        QFETCH(QByteArray, bytes);
        Folders f;
        const QString path = f.root.filePath("chosen.jpg");
        if (!bytes.isEmpty())
            WriteFile(path, bytes);
        const PictureRead read = ReadChosenPicture(path);
        QVERIFY(read.image.isNull());
        QVERIFY(!read.error.isEmpty());
    }

    // The record changes of the dialog's OK, with the photograph files.
    void changesStoreRecordsAndMovePhotographs_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("store");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("photo");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("files");  // photograph file : its colour
        const QDate may20(1987, 5, 20);
        const QDate dec1(1990, 12, 1);
        // Start: Ann Smith (05201987, red photo), Bob (03031990, no photo),
        // Cid (07071970, green photo).
        QTest::newRow("add") << true << true << "  Dora  " << dec1 << false
                             << QStringList{"03031990Bob", "05201987Ann Smith", "07071970Cid", "12011990Dora"}
                             << QStringList{"Ann Smith.jpg:red", "Cid.jpg:green"};
        QTest::newRow("add with photo") << true << true << "Dora" << dec1 << true
                                        << QStringList{"03031990Bob", "05201987Ann Smith", "07071970Cid", "12011990Dora"}
                                        << QStringList{"Ann Smith.jpg:red", "Cid.jpg:green", "Dora.jpg:blue"};
        QTest::newRow("add, nothing changed") << true << false << "" << dec1 << false
                                              << QStringList{"03031990Bob", "05201987Ann Smith", "07071970Cid"}
                                              << QStringList{"Ann Smith.jpg:red", "Cid.jpg:green"};
        QTest::newRow("rename") << false << true << "Ann Smyth" << may20 << false
                                << QStringList{"03031990Bob", "05201987Ann Smyth", "07071970Cid"}
                                << QStringList{"Ann Smyth.jpg:red", "Cid.jpg:green"};
        // Cid's own photograph stays; Ann Smith's, used by nobody now, goes.
        QTest::newRow("rename onto another's photo") << false << true << "Cid" << may20 << false
                                << QStringList{"03031990Bob", "05201987Cid", "07071970Cid"}
                                << QStringList{"Cid.jpg:green"};
        QTest::newRow("blanks at the ends keep the file") << false << true << " Ann Smith " << may20 << false
                                << QStringList{"03031990Bob", "05201987Ann Smith", "07071970Cid"}
                                << QStringList{"Ann Smith.jpg:red", "Cid.jpg:green"};
        QTest::newRow("blanks at the ends and a photo") << false << true << " Ann Smith " << may20 << true
                                << QStringList{"03031990Bob", "05201987Ann Smith", "07071970Cid"}
                                << QStringList{"Ann Smith.jpg:blue", "Cid.jpg:green"};
        QTest::newRow("date only") << false << true << "Ann Smith" << dec1 << false
                                   << QStringList{"03031990Bob", "07071970Cid", "12011990Ann Smith"}
                                   << QStringList{"Ann Smith.jpg:red", "Cid.jpg:green"};
        QTest::newRow("photo only") << false << false << "Ann Smith" << may20 << true
                                    << QStringList{"03031990Bob", "05201987Ann Smith", "07071970Cid"}
                                    << QStringList{"Ann Smith.jpg:blue", "Cid.jpg:green"};
        QTest::newRow("name and photo") << false << true << "Ann Smyth" << may20 << true
                                        << QStringList{"03031990Bob", "05201987Ann Smyth", "07071970Cid"}
                                        << QStringList{"Ann Smyth.jpg:blue", "Cid.jpg:green"};
    }
    void changesStoreRecordsAndMovePhotographs()
    {
        QFETCH(bool, adding);
        QFETCH(bool, store);
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QFETCH(bool, photo);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, files);
        Folders f;
        PersonList persons;
        persons.assignFromLines({"05201987Ann Smith", "03031990Bob", "07071970Cid"});
        QVERIFY(WritePhotoFile(f.photos, "Ann Smith", Picture(Qt::red)).ok);
        QVERIFY(WritePhotoFile(f.photos, "Cid", Picture(Qt::green)).ok);

        PersonChange change;
        change.adding = adding;
        change.index = adding ? -1 : 1;  // Ann Smith
        change.storeRecord = store;
        change.name = name;
        change.date = date;
        if (photo)
            change.photo = Picture(Qt::blue);
        const PersonChangeResult result = ApplyPersonChange(persons, f.photos, change);
        QVERIFY(result.ok());
        QCOMPARE(result.stored, store);
        QCOMPARE(result.photoWritten, photo);
        QCOMPARE(persons.lines(), lines);
        if (store)
            QCOMPARE(persons.at(result.index), MakePersonRecord(name, date));

        QStringList found;
        for (const QString& file : f.photoFiles()) {
            const QRgb pixel = QImage(f.photos + "/" + file).pixel(5, 5);
            const char* colour = qRed(pixel) > 200 ? "red" : qGreen(pixel) > 200 ? "green" : qBlue(pixel) > 200 ? "blue" : "?";
            found << file + ":" + colour;
        }
        QCOMPARE(found, files);
    }

    // A chosen picture replaces a photograph others show only for a name with
    // a photograph file that another person (of the same trimmed name) has;
    // a person's own photograph, or a file no person has, is no question.
    void sharedPhotographIsAskedAbout_data()
    {
        QTest::addColumn<QString>("edited");  // empty: adding
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("asked");
        QTest::newRow("add, another's photograph") << "" << "Ann Smith" << true << true;
        QTest::newRow("add, blanks at the ends") << "" << "  Ann Smith " << true << true;
        QTest::newRow("add, no picture chosen") << "" << "Ann Smith" << false << false;
        QTest::newRow("add, the name has no photograph") << "" << "Bob" << true << false;
        QTest::newRow("add, a file nobody has") << "" << "Eve" << true << false;
        QTest::newRow("edit, its own photograph") << "09091999Dan" << "Dan" << true << false;
        QTest::newRow("edit, shared with a namesake") << "07071970Cid" << "Cid" << true << true;
        QTest::newRow("edit, renamed onto another's") << "03031990Bob" << "Ann Smith" << true << true;
    }
    void sharedPhotographIsAskedAbout()
    {
        QFETCH(QString, edited);
        QFETCH(QString, name);
        QFETCH(bool, picture);
        QFETCH(bool, asked);
        Folders f;
        PersonList persons;
        persons.assignFromLines({"05201987Ann Smith", "03031990Bob", "07071970Cid", "01011960Cid", "09091999Dan"});
        for (const char* owner : {"Ann Smith", "Cid", "Dan", "Eve"})
            QVERIFY(WritePhotoFile(f.photos, owner, Picture(Qt::red)).ok);
        PersonChange change;
        change.adding = edited.isEmpty();
        change.index = int(persons.lines().indexOf(edited));
        change.storeRecord = true;
        change.name = name;
        change.date = QDate(2000, 1, 1);
        if (picture)
            change.photo = Picture(Qt::blue);
        QCOMPARE(ReplacesSharedPhoto(persons, f.photos, change), asked);
    }

    // When the photograph cannot be written (here a folder stands where the
    // file belongs), no record changes: a second try later stores the change at
    // the person's own place, and no other person is touched.
    void failedPhotographWriteChangesNothing()
    {
        Folders f;
        PersonList persons;
        persons.assignFromLines({"03031990Ann", "03031990Bob", "03031990Cid"});
        QVERIFY(QDir().mkpath(f.photos + "/Bobby.jpg"));

        PersonChange change;
        change.adding = false;
        change.index = 1;
        change.storeRecord = true;
        change.name = "Bobby";
        change.date = QDate(1990, 1, 1);
        change.photo = Picture(Qt::blue);
        PersonChangeResult result = ApplyPersonChange(persons, f.photos, change);
        QCOMPARE(result.failure, PersonChangeResult::WriteFailed);
        QCOMPARE(result.file, f.photos + "/Bobby.jpg");
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(!result.stored);
        QCOMPARE(persons.lines(), (QStringList{"03031990Ann", "03031990Bob", "03031990Cid"}));

        QVERIFY(QDir().rmdir(f.photos + "/Bobby.jpg"));
        result = ApplyPersonChange(persons, f.photos, change);
        QVERIFY(result.ok());
        QCOMPARE(persons.lines(), (QStringList{"01011990Bobby", "03031990Ann", "03031990Cid"}));
        QCOMPARE(f.photoFiles(), QStringList{"Bobby.jpg"});
    }

    // A rename that cannot be made (the new name cannot name a file, or a
    // folder stands in the way) stores nothing and keeps the old photograph.
    void failedRenameChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash in the new name") << "Ann/Smith";
        QTest::newRow("folder in the way") << "Folder";
    }
    void failedRenameChangesNothing()
    {
        QFETCH(QString, name);
        Folders f;
        QVERIFY(QDir().mkpath(f.photos + "/Folder.jpg/inner"));
        PersonList persons;
        persons.assignFromLines({"05201987Ann", "06061990Bob"});
        QVERIFY(WritePhotoFile(f.photos, "Ann", Picture(Qt::red)).ok);
        PersonChange change;
        change.adding = false;
        change.index = 0;
        change.storeRecord = true;
        change.name = name;
        change.date = QDate(1987, 5, 20);
        const PersonChangeResult result = ApplyPersonChange(persons, f.photos, change);
        QCOMPARE(result.failure, PersonChangeResult::RenameFailed);
        QCOMPARE(result.file, f.photos + "/Ann.jpg");
        QCOMPARE(persons.lines(), (QStringList{"05201987Ann", "06061990Bob"}));
        QVERIFY(HasPhotoFile(f.photos, "Ann"));

        // Without a photograph the same name is stored: the pages show none.
        QVERIFY(DeletePhotoFile(f.photos, "Ann").ok);
        QVERIFY(ApplyPersonChange(persons, f.photos, change).ok());
        QCOMPARE(persons.at(0), "05201987" + name);
    }

    // A line that is not UTF-8 shows its name in a Latin-1 reading. Editing
    // only the date keeps the name's bytes behind the new digits; a changed
    // name is written as UTF-8. The neighbour that differs in one byte stays.
    void keptNameBytesSurviveADateEdit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QByteArray>("file");
        const QByteArray other = "05201987M\xE8nard\n";
        QTest::newRow("date re-confirmed") << QStringLiteral("M\u00E9nard") << QDate(1987, 5, 20)
                                           << other + "05201987M\xE9nard\n";
        QTest::newRow("date changed") << QStringLiteral("M\u00E9nard") << QDate(1990, 12, 1)
                                      << other + "12011990M\xE9nard\n";
        QTest::newRow("blanks around the name") << QStringLiteral("  M\u00E9nard ") << QDate(1990, 12, 1)
                                                << other + "12011990M\xE9nard\n";
        QTest::newRow("name changed") << QStringLiteral("M\u00E9narde") << QDate(1987, 5, 20)
                                      << other + "05201987M\xC3\xA9narde\n";
        QTest::newRow("case of a letter changed") << QStringLiteral("m\u00E9nard") << QDate(1987, 5, 20)
                                                  << other + "05201987m\xC3\xA9nard\n";
    }
    void keptNameBytesSurviveADateEdit()
    {
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QFETCH(QByteArray, file);
        Folders f;
        const QString path = f.root.filePath("Almarin/almarin.csv");
        WriteFile(path, "05201987M\xE9nard\n05201987M\xE8nard\n");
        PersonList persons;
        QVERIFY(LoadPersonFile(path, persons).ok);
        QCOMPARE(persons.count(), 2);
        const int index = persons.lines().indexOf(QStringLiteral("05201987M\u00E9nard"));
        QVERIFY(index >= 0);

        PersonChange change;
        change.adding = false;
        change.index = index;
        change.storeRecord = true;
        change.name = name;
        change.date = date;
        const PersonChangeResult result = ApplyPersonChange(persons, f.photos, change);
        QVERIFY(result.ok());
        QCOMPARE(persons.at(result.index), MakePersonRecord(name, date));
        QVERIFY(SavePersonFile(path, persons).ok);
        QCOMPARE(ReadAll(path), file);

        // Read back, both persons are there as they were written.
        PersonList again;
        QVERIFY(LoadPersonFile(path, again).ok);
        QCOMPARE(again.lines(), persons.lines());
    }

    void removalDeletesThePhotographFirst()
    {
        Folders f;
        PersonList persons;
        persons.assignFromLines({"05201987Ann", "05201987Ann*", "06061990Bob"});
        QVERIFY(WritePhotoFile(f.photos, "Ann", Picture(Qt::red)).ok);
        QVERIFY(WritePhotoFile(f.photos, "Ann*", Picture(Qt::red)).ok);

        QVERIFY(RemovePerson(persons, f.photos, 1).ok);
        QCOMPARE(persons.lines(), (QStringList{"05201987Ann", "06061990Bob"}));
        QCOMPARE(f.photoFiles(), QStringList{"Ann.jpg"});
        QVERIFY(RemovePerson(persons, f.photos, 1).ok);  // Bob has no photograph
        QCOMPARE(persons.lines(), QStringList{"05201987Ann"});
        QCOMPARE(f.photoFiles(), QStringList{"Ann.jpg"});
    }

    // A photograph that cannot be removed keeps its person: the list, the
    // photograph and the other persons stay as they were, and the result
    // names the file and the system's reason.
    void removalKeepsThePersonWhenThePhotographStays()
    {
        Folders f;
        PersonList persons;
        persons.assignFromLines({"05201987Ann", "06061990Bob"});
        QVERIFY(WritePhotoFile(f.photos, "Ann", Picture(Qt::red)).ok);
        const QByteArray bytes = ReadAll(f.photos + "/Ann.jpg");
        PersonRemoval removal;
        {
            const FileStepFault fault(FileStep::Remove, EACCES);
            removal = RemovePerson(persons, f.photos, 0);
        }
        QVERIFY(!removal.ok);
        QCOMPARE(removal.file, f.photos + "/Ann.jpg");
        QCOMPARE(removal.reason, qt_error_string(EACCES));
        QCOMPARE(persons.lines(), (QStringList{"05201987Ann", "06061990Bob"}));
        QCOMPARE(ReadAll(f.photos + "/Ann.jpg"), bytes);
        QCOMPARE(f.dataEntries(), (QStringList{"almarin.csv", "foto"}));
        // Once the file can go, so does the person.
        QVERIFY(RemovePerson(persons, f.photos, 0).ok);
        QCOMPARE(persons.lines(), QStringList{"06061990Bob"});
        QCOMPARE(f.photoFiles(), QStringList());
    }

    // A fresh account has no data folder yet: the photograph still goes to
    // the trash in it, and nothing lands in the working folder.
    void removalTrashesThePhotographInAFreshAccount()
    {
        Folders f;
        const QString data = f.root.filePath("home/.local/share");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.toUtf8());
        QTemporaryDir work;
        const QString oldWork = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(oldWork);
            if (oldData.isNull())
                qunsetenv("XDG_DATA_HOME");
            else
                qputenv("XDG_DATA_HOME", oldData);
        });
        QVERIFY(!QDir(data).exists());

        PersonList persons;
        persons.assignFromLines({"05201987Ann", "06061990Bob"});
        QVERIFY(WritePhotoFile(f.photos, "Ann", Picture(Qt::red)).ok);
        const QByteArray bytes = ReadAll(f.photos + "/Ann.jpg");
        QVERIFY(RemovePerson(persons, f.photos, 0).ok);
        QCOMPARE(persons.lines(), QStringList{"06061990Bob"});
        QVERIFY(f.photoFiles().isEmpty());
        QCOMPARE(ReadAll(data + "/Trash/files/Ann.jpg"), bytes);
        QVERIFY(QFile::exists(data + "/Trash/info/Ann.jpg.trashinfo"));
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

ALMARIN_TEST_MAIN(TestPersonEdit, QGuiApplication)
#include "test_personedit.moc"
