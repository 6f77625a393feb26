// The photographs an import writes: a JPEG that can be kept goes into the
// photo folder as its bytes, every other picture (another format, a JPEG cut
// short, one a camera turns) is decoded and written as JPEG as before, and the
// files come in whole, under their names, at the end of the import.

#include "eventmain/import/personimport.h"
#include "eventmain/import/vcard.h"
#include "eventmain/persons/photofiles.h"
#include "eventmain/persons/photojpeg.h"
#include "testfiles.h"
#include "testmain.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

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
        QImage grey(40, 30, QImage::Format_Grayscale8);
        grey.fill(128);
        QTest::newRow("grey JPEG") << Encoded(grey, "JPEG") << true << "jpeg 40x30 grey/grey";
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
    }
    void pictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kept);
        QFETCH(QString, photo);
        QCOMPARE(IsKeptAsJpeg(bytes), kept);

        Folders f;
        PersonList list;
        const ImportSummary s = RunImport(list, f.photos(), {Person("Ann", bytes)});
        const QString file = f.photos() + "/Ann.jpg";
        const QString described = Described(file);
        QCOMPARE(photo.endsWith(' ') ? described.left(photo.size()) : described, photo);
        QCOMPARE(ReadAll(file) == bytes, kept);
        QCOMPARE(s.photosCopied, photo == "none" ? 0 : 1);
        QCOMPARE(s.photoProblems, photo == "none" ? 1 : 0);
        if (photo == "none")
            QVERIFY(!s.photoFailures[0].reason.isEmpty());
        QCOMPARE(Entries(f.photos()), photo == "none" ? QStringList{} : QStringList{"Ann.jpg"});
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
    // next import once the process that wrote them is gone.
    void filesOfACutOffImportAreRemoved()
    {
        Folders f;
        const pid_t gone = ::fork();
        if (gone == 0)
            ::_exit(0);
        QVERIFY(gone > 0);
        QVERIFY(::waitpid(gone, nullptr, 0) == gone);
        const QString left = QString(".import-%1-7.tmp").arg(gone);
        const QString running = QString(".import-%1-7.tmp").arg(::getpid());
        WriteFile(f.photos() + "/" + left, "half a photograph");
        WriteFile(f.photos() + "/" + running, "being written");
        WriteFile(f.photos() + "/.import-notes.tmp", "not an import's");
        PersonList list;
        RunImport(list, f.photos(), {Person("Ann", Encoded(TwoHalves(), "JPEG"))});
        QCOMPARE(Entries(f.photos()), (QStringList{running, ".import-notes.tmp", "Ann.jpg"}));
    }

    // A photograph written over keeps the old file's permissions; a new one
    // gets those the user's mask leaves.
    void permissions()
    {
        Folders f;
        WriteFile(f.photos() + "/Ann.jpg", "old photograph");
        QVERIFY(::chmod(QFile::encodeName(f.photos() + "/Ann.jpg").constData(), 0640) == 0);
        const mode_t mask = ::umask(022);
        const QByteArray jpeg = Encoded(TwoHalves(), "JPEG");
        PersonList list;
        RunImport(list, f.photos(), {Person("Ann", jpeg), Person("Bob", jpeg)});
        ::umask(mask);
        struct stat ann {}, bob {};
        QVERIFY(::stat(QFile::encodeName(f.photos() + "/Ann.jpg").constData(), &ann) == 0);
        QVERIFY(::stat(QFile::encodeName(f.photos() + "/Bob.jpg").constData(), &bob) == 0);
        QCOMPARE(ann.st_mode & 07777, mode_t(0640));
        QCOMPARE(bob.st_mode & 07777, mode_t(0644));
        QCOMPARE(ReadAll(f.photos() + "/Ann.jpg"), jpeg);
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
};

ALMARIN_TEST_MAIN(TestImportPhotos, QGuiApplication)
#include "test_importphotos.moc"
