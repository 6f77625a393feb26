// The photographs an import writes: a JPEG that can be kept goes into the
// photo folder as its bytes, every other picture (another format, a JPEG cut
// short, one a camera turns) is decoded and written as JPEG as before, and the
// files come in whole, under their names, at the end of the import.

#include "core/exchange/gedcom.h"
#include "core/exchange/personimport.h"
#include "core/exchange/photoreference.h"
#include "core/exchange/vcard.h"
#include "core/persons/photobatch.h"
#include "core/persons/photofiles.h"
#include "core/persons/camerathumbnail.h"
#include "core/persons/photojpeg.h"
#include "filesizelimit.h"
#include "testfiles.h"
#include "testmain.h"
#include "unprivileged.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace almarin;
using namespace almarin::test;

namespace {

// A picture whose left half is red and right half blue.
QImage TwoHalves(QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    return image;
}

QByteArray Encoded(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The JPEG with an EXIF orientation after its start marker (6: the camera
// was turned, the picture is to be turned a quarter clockwise).
QByteArray WithOrientation(const QByteArray& jpeg, int orientation)
{
    QByteArray tiff("MM\x00\x2A\x00\x00\x00\x08", 8);                     // big-endian, first IFD at 8
    tiff += QByteArray("\x00\x01", 2);                                   // one entry
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8);           // Orientation, SHORT, 1
    tiff += char(0) + QByteArray(1, char(orientation)) + QByteArray(2, 0);  // its value
    tiff += QByteArray(4, 0);                                            // no next IFD
    const QByteArray body = QByteArray("Exif\x00\x00", 6) + tiff;
    const int length = int(body.size()) + 2;
    return jpeg.left(2) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + body + jpeg.mid(2);
}

// What a photograph file holds: its format, size and the colours of its left
// and right (or top and bottom) halves, read as the file's own pixels.
QString Described(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull())
        return "none";
    const auto colour = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80   ? "red"
             : qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80 ? "blue"
             : qAbs(qRed(p) - qGreen(p)) < 10 && qAbs(qGreen(p) - qBlue(p)) < 10 ? "grey"
                                                                   : "other";
    };
    const int w = image.width(), h = image.height();
    const bool wide = w >= h;
    return QString("%1 %2x%3 %4/%5")
        .arg(QString(format))
        .arg(w)
        .arg(h)
        .arg(colour(wide ? w / 4 : w / 2, wide ? h / 2 : h / 4))
        .arg(colour(wide ? 3 * w / 4 : w / 2, wide ? h / 2 : 3 * h / 4));
}

ImportItem Person(const QString& name, const QByteArray& photo)
{
    ImportItem item;
    item.name = name;
    item.date = QDate(1990, 5, 1);
    item.photoData = photo;
    return item;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A grey picture of the given size.
QImage Grey(int width, int height)
{
    QImage grey(width, height, QImage::Format_Grayscale8);
    grey.fill(128);
    return grey;
}

// Sets a file's (or a link's own) time of change the given number of hours
// back.
bool MakeOld(const QString& path, int hours)
{
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= time_t(hours) * 3600;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Sets the batch's hook for the life of the object, and takes it away after.
struct HookSet {
    explicit HookSet(PhotoBatch::Hook hook) { PhotoBatch::SetHook(hook); }
    ~HookSet() { PhotoBatch::SetHook(nullptr); }
};

struct Folders {
    QTemporaryDir dir;
    Folders() { QDir().mkpath(photos()); }
    QString photos() const { return dir.filePath("Almarin/foto"); }
    QString outside() const { return dir.filePath("outside.jpg"); }
};

} // namespace

class TestImportPhotos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An inline JPEG photograph in a vCard arrives byte for byte.
    void inlineJpegArrivesByteForByte()
    {
        Folders f;
        const QByteArray jpeg = Encoded(TwoHalves(), "JPEG");
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nBDAY:1990-05-01\r\nPHOTO;ENCODING=b;TYPE=JPEG:" +
                                jpeg.toBase64() + "\r\nEND:VCARD\r\n";
        const ImportSource source = ReadVCardBytes(card, f.dir.path());
        PersonList list;
        const ImportSummary s = RunImport(list, f.photos(), source.items);
        QCOMPARE(s.photosCopied, 1);
        QCOMPARE(ReadAll(f.photos() + "/Ann.jpg"), jpeg);
        QCOMPARE(Entries(f.photos()), QStringList{"Ann.jpg"});
    }

    // So does a JPEG file the imported file names.
    void jpegFileArrivesByteForByte()
    {
        Folders f;
        const QByteArray jpeg = Encoded(TwoHalves(QSize(64, 48)), "JPEG", true);
        WriteFile(f.dir.filePath("cards/ann.jpg"), jpeg);
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nBDAY:19900501\r\nPHOTO:ann.jpg\r\nEND:VCARD\r\n";
        const ImportSource source = ReadVCardBytes(card, f.dir.filePath("cards"));
        PersonList list;
        const ImportSummary s = RunImport(list, f.photos(), source.items);
        QCOMPARE(s.photosCopied, 1);
        QCOMPARE(ReadAll(f.photos() + "/Ann.jpg"), jpeg);
    }

    // Which pictures are kept as their bytes; the others are decoded and
    // written as JPEG, or refused with the decoder's reason.
    void pictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("photo");  // what the file is afterwards (ending in a blank: begins with)

        const QByteArray jpeg = Encoded(TwoHalves(), "JPEG");
        QTest::newRow("baseline JPEG") << jpeg << true << "jpeg 40x30 red/blue";
        QTest::newRow("progressive JPEG") << Encoded(TwoHalves(), "JPEG", true) << true << "jpeg 40x30 red/blue";
        QTest::newRow("grey JPEG") << Encoded(Grey(40, 30), "JPEG") << true << "jpeg 40x30 grey/grey";
        QTest::newRow("JPEG without its end marker") << jpeg.chopped(2) << false << "jpeg 40x30 red/blue";
        QTest::newRow("JPEG with bytes after its end") << jpeg + "trailing" << false << "jpeg 40x30 red/blue";
        QTest::newRow("PNG") << Encoded(TwoHalves(), "PNG") << false << "jpeg 40x30 red/blue";
        QTest::newRow("BMP") << Encoded(TwoHalves(), "BMP") << false << "jpeg 40x30 red/blue";

        // A frame of 12-bit samples: this decoder reads none, so it is refused.
        QByteArray twelveBits = jpeg;
        const qsizetype frame = twelveBits.indexOf("\xFF\xC0");
        QVERIFY(frame > 0);
        twelveBits[frame + 4] = 12;
        QTest::newRow("12-bit JPEG") << twelveBits << false << "none";

        // An arithmetic-coded frame: not every viewer reads one, so it is
        // decoded (here its Huffman-coded data reads as something else).
        QByteArray arithmetic = jpeg;
        arithmetic[frame + 1] = char(0xC9);
        QTest::newRow("arithmetic-coded JPEG") << arithmetic << false << "jpeg 40x30 ";

        // A header segment that claims more bytes than the file holds.
        QByteArray longSegment = jpeg;
        const qsizetype table = longSegment.indexOf("\xFF\xDB");
        QVERIFY(table > 0);
        longSegment[table + 2] = char(0x7F);
        QTest::newRow("segment beyond the end") << longSegment << false << "none";

        // Sampling the decoder does not implement (brightness three columns
        // to the colours' two): the header reads, the picture does not, and
        // the old photograph stays.
        QByteArray fractional = jpeg;
        QCOMPARE(int(fractional[frame + 9]), 3);
        fractional[frame + 11] = char(0x31);
        fractional[frame + 14] = char(0x21);
        fractional[frame + 17] = char(0x21);
        QTest::newRow("JPEG with fractional sampling") << fractional << false << "none";

        // Four components (CMYK): decoded and stored as colour.
        const QByteArray cmyk = ReadAll(ALMARIN_SOURCE_DIR "/tests/fixtures/photos/cmyk.jpg");
        QCOMPARE(int(cmyk[cmyk.indexOf("\xFF\xC0") + 9]), 4);
        QTest::newRow("CMYK JPEG") << cmyk << false << "jpeg 40x30 red/blue";
    }
    void pictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kept);
        QFETCH(QString, photo);
        QCOMPARE(IsKeptAsJpeg(bytes), kept);

        // Ann has a good photograph; a picture that is refused leaves it.
        Folders f;
        const QString file = f.photos() + "/Ann.jpg";
        const QByteArray old = Encoded(Grey(20, 20), "JPEG");
        WriteFile(file, old);
        PersonList list;
        const ImportSummary s = RunImport(list, f.photos(), {Person("Ann", bytes)});
        const QString described = Described(file);
        if (photo == "none") {
            QCOMPARE(ReadAll(file), old);
        } else {
            QCOMPARE(photo.endsWith(' ') ? described.left(photo.size()) : described, photo);
            QCOMPARE(ReadAll(file) == bytes, kept);
        }
        QCOMPARE(s.photosCopied, photo == "none" ? 0 : 1);
        QCOMPARE(s.photoProblems, photo == "none" ? 1 : 0);
        if (photo == "none")
            QVERIFY(!s.photoFailures[0].reason.isEmpty());
        QCOMPARE(Entries(f.photos()), QStringList{"Ann.jpg"});
    }

    // A JPEG the camera's orientation turns is stored turned, as a JPEG the
    // pages and every viewer show the same way: inline or from a file.
    void turnedJpegIsStoredTurned()
    {
        Folders f;
        const QByteArray turned = WithOrientation(Encoded(TwoHalves(), "JPEG"), 6);
        QBuffer buffer;
        buffer.setData(turned);
        QImageReader reader(&buffer);
        QCOMPARE(reader.transformation(), QImageIOHandler::TransformationRotate90);
        QVERIFY(!IsKeptAsJpeg(turned));
        QVERIFY(IsKeptAsJpeg(WithOrientation(Encoded(TwoHalves(), "JPEG"), 1)));

        WriteFile(f.dir.filePath("cards/bob.jpg"), turned);
        PersonList list;
        ImportItem bob = Person("Bob", {});
        bob.photoFile = f.dir.filePath("cards/bob.jpg");
        const ImportSummary s = RunImport(list, f.photos(), {Person("Ann", turned), bob});
        QCOMPARE(s.photosCopied, 2);
        // Turned a quarter clockwise: the left half is now on top.
        QCOMPARE(Described(f.photos() + "/Ann.jpg"), QString("jpeg 30x40 red/blue"));
        QCOMPARE(Described(f.photos() + "/Bob.jpg"), QString("jpeg 30x40 red/blue"));
    }

    // A photograph the program encodes itself carries a thumbnail in its Exif
    // block, as a camera writes one, of its proportions and at most 160 on a
    // side; the pages read it for small icons. The file is still one the
    // photo folder keeps byte for byte. A picture no larger than a thumbnail
    // gets none.
    void encodedPhotographsCarryAThumbnail_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("landscape") << QSize(640, 480) << QSize(160, 120);
        QTest::newRow("portrait") << QSize(300, 400) << QSize(120, 160);
        QTest::newRow("wide") << QSize(1600, 900) << QSize(160, 90);
        QTest::newRow("small") << QSize(160, 100) << QSize();
    }
    void encodedPhotographsCarryAThumbnail()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QVERIFY(EncodePhotoJpeg(image, bytes, nullptr));
        QVERIFY(IsKeptAsJpeg(bytes));
        const ExifThumbnail found = FindExifThumbnail(bytes);
        QCOMPARE(found.pictureSize, picture);
        if (!thumbnail.isValid()) {
            QVERIFY(found.jpeg.isEmpty());
            return;
        }
        QCOMPARE(QImage::fromData(found.jpeg, "JPEG").size(), thumbnail);
        QCOMPARE(ThumbnailForSize(bytes, QSize(90, 90)).size(), thumbnail);
    }

    // A photograph that cannot be swapped in at the end (a folder holds its
    // name) is counted as a problem in its place among the others; the old
    // photographs stay as they were and no new file is left behind.
    void swapFailureIsCountedInItsPlace()
    {
        Folders f;
        QVERIFY(QDir().mkpath(f.photos() + "/Bob.jpg/inside"));
        WriteFile(f.photos() + "/Dan.jpg", "old photograph");
        const QByteArray jpeg = Encoded(TwoHalves(), "JPEG");
        ImportItem cid = Person("Cid", {});
        cid.photoError = "no such picture";
        PersonList list;
        const ImportSummary s =
            RunImport(list, f.photos(), {Person("Ann", jpeg), Person("Bob", jpeg), cid, Person("Eve", jpeg)});
        QCOMPARE(s.added, 4);
        QCOMPARE(s.photosCopied, 2);
        QCOMPARE(s.photoProblems, 2);
        QCOMPARE(s.photoFailures.size(), 2);
        QCOMPARE(s.photoFailures[0].name, QString("Bob"));
        QVERIFY(!s.photoFailures[0].reason.isEmpty());
        QCOMPARE(s.photoFailures[1].name, QString("Cid"));
        QCOMPARE(s.photoFailures[1].reason, QString("no such picture"));
        QCOMPARE(Entries(f.photos()), (QStringList{"Ann.jpg", "Bob.jpg", "Dan.jpg", "Eve.jpg"}));
        QVERIFY(QFileInfo(f.photos() + "/Bob.jpg").isDir());
        QCOMPARE(ReadAll(f.photos() + "/Dan.jpg"), QByteArray("old photograph"));
        QCOMPARE(ReadAll(f.photos() + "/Eve.jpg"), jpeg);
    }

    // Until the import ends the old photograph stays under its name; a
    // stopped import still brings in the photographs of the persons done.
    void photographsComeInAtTheEnd()
    {
        Folders f;
        WriteFile(f.photos() + "/Ann.jpg", "old photograph");
        const QByteArray jpeg = Encoded(TwoHalves(), "JPEG");
        QList<QByteArray> seen;
        ImportProgress progress;
        progress.interval = std::chrono::milliseconds(0);
        progress.report = [&](qsizetype done, qsizetype) {
            seen << ReadAll(f.photos() + "/Ann.jpg");
            return done < 2;
        };
        PersonList list;
        const ImportSummary s =
            RunImport(list, f.photos(), {Person("Ann", jpeg), Person("Bob", jpeg), Person("Cid", jpeg)}, progress);
        QVERIFY(s.stopped);
        QCOMPARE(seen, (QList<QByteArray>{"old photograph", "old photograph", "old photograph"}));
        QCOMPARE(s.photosCopied, 2);
        QCOMPARE(Entries(f.photos()), (QStringList{"Ann.jpg", "Bob.jpg"}));
        QCOMPARE(ReadAll(f.photos() + "/Ann.jpg"), jpeg);
    }

    // The new files of an import cut off before its end are removed by the
    // next import once they are a day old and the process that wrote them is
    // gone; only plain files of this user under exactly such a name.
    void filesOfACutOffImportAreRemoved()
    {
        Folders f;
        const pid_t gone = ::fork();
        if (gone == 0)
            ::_exit(0);
        QVERIFY(gone > 0);
        QVERIFY(::waitpid(gone, nullptr, 0) == gone);
        const QString dead = QString::number(gone);
        const QString removed = ".import-" + dead + "-7.tmp";
        QStringList kept{
            ".import-" + dead + "-8.tmp",                  // young: see below
            ".import-" + QString::number(::getpid()) + "-7.tmp",  // its process runs
            ".IMPORT-" + dead + "-7.tmp",
            ".import-" + dead + "-7.TMP",
            ".Import-" + dead + "-7.Tmp",
            ".import-" + dead + "-7-1.tmp",
            ".import-" + dead + "--7.tmp",
            ".import--" + dead + "-7.tmp",
            ".import-" + dead + "-7.tmp.tmp",
            ".import-" + dead + "-x7.tmp",
            ".import-" + dead + "-.tmp",
            ".import-notes.tmp",
        };
        for (const QString& name : std::as_const(kept) + QStringList{removed})
            WriteFile(f.photos() + "/" + name, "a file");
        // A folder and a link under the name of a left file are not files.
        const QString folder = ".import-" + dead + "-9.tmp";
        const QString link = ".import-" + dead + "-10.tmp";
        QVERIFY(QDir().mkpath(f.photos() + "/" + folder));
        WriteFile(f.outside(), "outside");
        QVERIFY(MakeOld(f.outside(), 48));
        QVERIFY(QFile::link(f.outside(), f.photos() + "/" + link));
        kept << folder << link;
        // Another user's file (only root can give one away).
        if (::geteuid() == 0) {
            const QString foreign = ".import-" + dead + "-11.tmp";
            WriteFile(f.photos() + "/" + foreign, "another user's");
            QVERIFY(::chown(QFile::encodeName(f.photos() + "/" + foreign).constData(), 65534, 65534) == 0);
            kept << foreign;
        }
        for (const QString& name : std::as_const(kept) + QStringList{removed}) {
            if (name != kept[0])
                QVERIFY(MakeOld(f.photos() + "/" + name, 25));
        }
        QVERIFY(MakeOld(f.photos() + "/" + kept[0], 23));

        PersonList list;
        RunImport(list, f.photos(), {Person("Ann", Encoded(TwoHalves(), "JPEG"))});
        QStringList expected = kept + QStringList{"Ann.jpg"};
        expected.sort();
        QStringList entries = Entries(f.photos());
        entries.sort();
        QCOMPARE(entries, expected);
        QCOMPARE(ReadAll(f.outside()), QByteArray("outside"));
    }

    // A photograph written over keeps the old file's permissions; a new one
    // gets those the user's mask leaves; either from the moment its file is
    // made, so a private photograph is never open to others.
    void permissions()
    {
        Folders f;
        WriteFile(f.photos() + "/Ann.jpg", "old photograph");
        QVERIFY(::chmod(QFile::encodeName(f.photos() + "/Ann.jpg").constData(), 0640) == 0);
        const mode_t mask = ::umask(022);
        const QByteArray jpeg = Encoded(TwoHalves(), "JPEG");
        // The permissions of each new file when it is made, before any byte
        // is in it.
        static std::map<QByteArray, mode_t> made;
        made.clear();
        {
            const HookSet hook([](PhotoBatch::Step step, int fd, const QByteArray& name) {
                struct stat st {};
                if (step == PhotoBatch::Step::Created && ::fstat(fd, &st) == 0)
                    made[name] = st.st_mode & 07777;
                return 0;
            });
            PersonList list;
            RunImport(list, f.photos(), {Person("Ann", jpeg), Person("Bob", jpeg)});
        }
        ::umask(mask);
        QCOMPARE(made.size(), size_t(2));
        QCOMPARE(made["Ann.jpg"], mode_t(0640));
        QCOMPARE(made["Bob.jpg"], mode_t(0644));
        struct stat ann {}, bob {};
        QVERIFY(::stat(QFile::encodeName(f.photos() + "/Ann.jpg").constData(), &ann) == 0);
        QVERIFY(::stat(QFile::encodeName(f.photos() + "/Bob.jpg").constData(), &bob) == 0);
        QCOMPARE(ann.st_mode & 07777, mode_t(0640));
        QCOMPARE(bob.st_mode & 07777, mode_t(0644));
        QCOMPARE(ReadAll(f.photos() + "/Ann.jpg"), jpeg);
    }

    // When the one sync of the file system reports an error (maybe another
    // program's), each new file is synced on its own: only a photograph
    // whose own sync fails is counted as a problem, in its place, and keeps
    // its old file.
    void syncFailureLosesOnlyTheFilesThatFail()
    {
        Folders f;
        QVERIFY(QDir().mkpath(f.photos() + "/Ann.jpg/inside"));  // cannot be swapped in
        WriteFile(f.photos() + "/Bob.jpg", "Bob's old photograph");
        const QByteArray jpeg = Encoded(TwoHalves(), "JPEG");
        ImportItem cid = Person("Cid", {});
        cid.photoError = "no such picture";
        static QList<QByteArray> synced;
        synced.clear();
        ImportSummary s;
        {
            const HookSet hook([](PhotoBatch::Step step, int, const QByteArray& name) {
                if (step == PhotoBatch::Step::SyncAll)
                    return EIO;
                if (step == PhotoBatch::Step::SyncFile) {
                    synced << name;
                    return name == "Bob.jpg" ? EIO : 0;
                }
                return 0;
            });
            PersonList list;
            s = RunImport(list, f.photos(), {Person("Ann", jpeg), Person("Bob", jpeg), cid, Person("Dan", jpeg)});
        }
        QCOMPARE(synced, (QList<QByteArray>{"Ann.jpg", "Bob.jpg", "Dan.jpg"}));
        QCOMPARE(s.photosCopied, 1);
        QCOMPARE(s.photoProblems, 3);
        QCOMPARE(s.photoFailures.size(), 3);
        QCOMPARE(s.photoFailures[0].name, QString("Ann"));
        QCOMPARE(s.photoFailures[1].name, QString("Bob"));
        QCOMPARE(s.photoFailures[1].reason, qt_error_string(EIO));
        QCOMPARE(s.photoFailures[2].name, QString("Cid"));
        QCOMPARE(ReadAll(f.photos() + "/Bob.jpg"), QByteArray("Bob's old photograph"));
        QCOMPARE(ReadAll(f.photos() + "/Dan.jpg"), jpeg);
        QCOMPARE(Entries(f.photos()), (QStringList{"Ann.jpg", "Bob.jpg", "Dan.jpg"}));
    }

    // A write that fails during the import (the folder cannot be written, the
    // disk fills up in the middle of a photograph) counts each photograph it
    // fails as a problem, keeps the old ones and leaves no file behind.
    void writeFailureLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("disk full in the middle") << false;
    }
    void writeFailureLeavesNothingBehind()
    {
        QFETCH(bool, readOnly);
        if (readOnly)
            ALMARIN_RUN_UNPRIVILEGED_WHEN_ROOT();
        Folders f;
        WriteFile(f.photos() + "/Bob.jpg", "Bob's old photograph");
        const QByteArray small = Encoded(Grey(8, 8), "JPEG");
        const QByteArray large = Encoded(TwoHalves(QSize(200, 150)), "JPEG");
        QVERIFY(small.size() * 2 < large.size());
        const QList<ImportItem> items{Person("Ann", small), Person("Bob", large), Person("Cid", large)};
        PersonList list;
        ImportSummary s;
        if (readOnly) {
            QVERIFY(::chmod(QFile::encodeName(f.photos()).constData(), 0555) == 0);
            s = RunImport(list, f.photos(), items);
            QVERIFY(::chmod(QFile::encodeName(f.photos()).constData(), 0755) == 0);
        } else {
            FileSizeLimit limit(rlim_t(small.size() * 2));
            QVERIFY(limit.isSet());
            s = RunImport(list, f.photos(), items);
        }
        const QStringList failed = readOnly ? QStringList{"Ann", "Bob", "Cid"} : QStringList{"Bob", "Cid"};
        QCOMPARE(s.added, 3);
        QCOMPARE(s.photosCopied, 3 - failed.size());
        QCOMPARE(s.photoProblems, failed.size());
        QCOMPARE(s.photoFailures.size(), failed.size());
        for (qsizetype i = 0; i < failed.size(); ++i) {
            QCOMPARE(s.photoFailures[i].name, failed[i]);
            QVERIFY(!s.photoFailures[i].reason.isEmpty());
        }
        QCOMPARE(ReadAll(f.photos() + "/Bob.jpg"), QByteArray("Bob's old photograph"));
        QCOMPARE(Entries(f.photos()), readOnly ? QStringList{"Bob.jpg"} : (QStringList{"Ann.jpg", "Bob.jpg"}));
        if (!readOnly)
            QCOMPARE(ReadAll(f.photos() + "/Ann.jpg"), small);
    }

    // A photograph's name that is a link is written through to the file the
    // link (or a link it leads to) names, only when that lies in the photo
    // folder: a chain of links leading out is refused as a link out is.
    void linksInThePhotoFolder()
    {
        Folders f;
        WriteFile(f.outside(), "outside");
        QVERIFY(QFile::link(f.outside(), f.photos() + "/inner.jpg"));
        QVERIFY(QFile::link(f.photos() + "/inner.jpg", f.photos() + "/Ann.jpg"));
        WriteFile(f.photos() + "/Bob.jpg", "Bob's old photograph");
        QVERIFY(QFile::link(f.photos() + "/Bob.jpg", f.photos() + "/Cid.jpg"));
        const QByteArray jpeg = Encoded(TwoHalves(), "JPEG");

        QVERIFY(!WritePhotoFile(f.photos(), "Ann", TwoHalves()).ok);
        PersonList list;
        const ImportSummary s = RunImport(list, f.photos(), {Person("Ann", jpeg), Person("Cid", jpeg)});
        QCOMPARE(s.photosCopied, 1);
        QCOMPARE(s.photoFailures.size(), 1);
        QCOMPARE(s.photoFailures[0].name, QString("Ann"));
        QCOMPARE(s.photoFailures[0].reason, QString("the file is a link to a place outside the photo folder"));
        QCOMPARE(ReadAll(f.outside()), QByteArray("outside"));
        QVERIFY(QFileInfo(f.photos() + "/Cid.jpg").isSymLink());
        QCOMPARE(ReadAll(f.photos() + "/Bob.jpg"), jpeg);
        QCOMPARE(Entries(f.photos()), (QStringList{"Ann.jpg", "Bob.jpg", "Cid.jpg", "inner.jpg"}));
    }

    // A picture in a folder beside the imported file's folder whose name
    // begins with that folder's name ("tree-old" beside "tree") lies outside
    // it, however the file names it; one inside is taken.
    void siblingFolderIsOutside_data()
    {
        QTest::addColumn<QString>("reference");  // "@" stands for the temporary folder
        QTest::addColumn<bool>("taken");
        QTest::newRow("inside") << "media/p.jpg" << true;
        QTest::newRow("sibling, relative") << "../tree-old/p.jpg" << false;
        QTest::newRow("sibling, absolute") << "@/tree-old/p.jpg" << false;
        QTest::newRow("sibling, file address") << "file://@/tree-old/p.jpg" << false;
        QTest::newRow("sibling, back in") << "../tree-old/../tree-old/p.jpg" << false;
        QTest::newRow("sibling without a separator") << "../treep.jpg" << false;
    }
    void siblingFolderIsOutside()
    {
        QFETCH(QString, reference);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString tree = dir.filePath("tree");
        const QByteArray jpeg = Encoded(TwoHalves(), "JPEG");
        WriteFile(tree + "/media/p.jpg", jpeg);
        WriteFile(dir.filePath("tree-old/p.jpg"), jpeg);
        WriteFile(dir.filePath("treep.jpg"), jpeg);
        reference.replace("@", dir.path());

        const PhotoReference photo = ResolvePhotoReference(tree, reference);
        QCOMPARE(photo.file.isEmpty(), !taken);
        if (!taken)
            QVERIFY2(photo.error.startsWith("it lies outside the folder of the imported file"), qPrintable(photo.error));
        // The same through the readers of both kinds of file.
        const QByteArray gedcom = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lind/\n1 BIRT\n2 DATE 1 MAY 1950\n"
                                  "1 OBJE\n2 FILE " + reference.toUtf8() + "\n0 TRLR\n";
        const QByteArray vcard = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Lind\r\nBDAY:19500501\r\nPHOTO:"
            + (reference.startsWith("file:") ? reference : "file://" + QDir(tree).absoluteFilePath(reference)).toUtf8()
            + "\r\nEND:VCARD\r\n";
        for (const ImportSource& source : {ReadGedcomBytes(gedcom, tree), ReadVCardBytes(vcard, tree)}) {
            QCOMPARE(source.items.size(), 1);
            QCOMPARE(source.items[0].photoFile.isEmpty(), !taken);
            QCOMPARE(source.items[0].photoError.startsWith("it lies outside"), !taken);
        }
    }
};

ALMARIN_TEST_MAIN(TestImportPhotos, QGuiApplication)
#include "test_importphotos.moc"
