// The photographs the pages keep between redraws: a changed file is read
// again whether its time or only its size changed, each icon size is its own
// picture, and a file shared by several persons shows for each of them.

#include "camerajpeg.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QFile>
#include <QGuiApplication>

#include "core/persons/camerathumbnail.h"

using namespace almarin;
using namespace almarin::test;

namespace {

// An uncompressed picture: its file size follows from its size alone, so two
// colours give two files of the same length.
void SaveBitmap(const QString& path, QColor color, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path, "BMP"));
}

QDateTime ModifiedTime(const QString& path)
{
    return QFileInfo(path).lastModified();
}

QImage Filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void SetModifiedTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

class TestPhotoCache : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void replacedByTheSameSizeAtANewerTime()
    {
        const QString path = m_dir.filePath("same-size.jpg");
        SaveBitmap(path, Qt::red);
        const qint64 length = QFileInfo(path).size();
        const QDateTime first = ModifiedTime(path);
        PhotoCache cache;
        QCOMPARE(cache.icons({path}, 10).value(0).pixelColor(5, 5), QColor(Qt::red));

        SaveBitmap(path, Qt::blue);
        QCOMPARE(QFileInfo(path).size(), length);
        SetModifiedTime(path, first.addSecs(60));
        QCOMPARE(cache.icons({path}, 10).value(0).pixelColor(5, 5), QColor(Qt::blue));
    }

    void replacedAtTheSameTimeByAnotherSize()
    {
        const QString path = m_dir.filePath("same-time.jpg");
        SaveBitmap(path, Qt::red);
        const QDateTime first = ModifiedTime(path);
        PhotoCache cache;
        QCOMPARE(cache.icons({path}, 10).value(0).pixelColor(5, 5), QColor(Qt::red));

        SaveBitmap(path, Qt::blue, QSize(50, 30));
        SetModifiedTime(path, first);
        QCOMPARE(ModifiedTime(path), first);
        QCOMPARE(cache.icons({path}, 10).value(0).pixelColor(5, 5), QColor(Qt::blue));
    }

    // Unchanged, a photo is not read again: its file may even have become
    // unreadable in between without the page noticing.
    void unchangedIsKept()
    {
        const QString path = m_dir.filePath("kept.jpg");
        SaveBitmap(path, Qt::red);
        const QDateTime first = ModifiedTime(path);
        const qint64 length = QFileInfo(path).size();
        PhotoCache cache;
        QCOMPARE(cache.icons({path}, 10).value(0).pixelColor(5, 5), QColor(Qt::red));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(int(length), 'x'));
        }
        SetModifiedTime(path, first);
        QCOMPARE(cache.icons({path}, 10).value(0).pixelColor(5, 5), QColor(Qt::red));
    }

    void oneFileAtTwoSizes()
    {
        const QString path = m_dir.filePath("two-sizes.jpg");
        SaveBitmap(path, Qt::green);
        PhotoCache cache;
        QCOMPARE(cache.icons({path}, 31).value(0).size(), QSize(31, 31));
        QCOMPARE(cache.icons({path}, 30).value(0).size(), QSize(30, 30));
        QCOMPARE(cache.icons({path}, 31).value(0).size(), QSize(31, 31));
        // Both sizes asked at once, the second from the cache.
        const QList<QImage> both = cache.icons({path, path}, 12);
        QCOMPARE(both.value(0).size(), QSize(12, 12));
        QCOMPARE(both.value(1).size(), QSize(12, 12));
    }

    // Several persons of one name share one photo file: each gets it, whether
    // it is read now or already kept.
    void oneFileForSeveralPersons()
    {
        const QString shared = m_dir.filePath("shared.jpg");
        const QString other = m_dir.filePath("other.jpg");
        SaveBitmap(shared, Qt::red);
        SaveBitmap(other, Qt::blue);
        PhotoCache cache;
        for (int round = 0; round < 2; ++round) {
            const QList<QImage> icons = cache.icons({shared, other, shared, m_dir.filePath("none.jpg"), shared}, 10);
            QCOMPARE(icons.size(), 5);
            QCOMPARE(icons[0].pixelColor(5, 5), QColor(Qt::red));
            QCOMPARE(icons[1].pixelColor(5, 5), QColor(Qt::blue));
            QCOMPARE(icons[2].pixelColor(5, 5), QColor(Qt::red));
            QVERIFY(icons[3].isNull());
            QCOMPARE(icons[4].pixelColor(5, 5), QColor(Qt::red));
        }
    }

    // A camera's thumbnail (here red, so that it shows which was read) stands
    // in for the picture (blue) only where it can: at least as large as the
    // icon, of the picture's proportions, and needing no turning.
    void cameraThumbnail_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("side");
        QTest::addColumn<QColor>("shown");
        const QImage picture = Filled(QSize(640, 480), Qt::blue);
        const QImage thumbnail = Filled(QSize(160, 120), Qt::red);
        const QByteArray camera = CameraJpeg(picture, thumbnail);
        QTest::newRow("small icon") << camera << 58 << QColor(Qt::red);
        QTest::newRow("icon as high as the thumbnail") << camera << 120 << QColor(Qt::red);
        QTest::newRow("icon larger than the thumbnail") << camera << 121 << QColor(Qt::blue);
        QTest::newRow("turned picture") << CameraJpeg(picture, thumbnail, 6) << 58 << QColor(Qt::blue);
        QTest::newRow("letterboxed thumbnail")
            << CameraJpeg(Filled(QSize(640, 360), Qt::blue), thumbnail) << 58 << QColor(Qt::blue);
        QByteArray pastTheSegment = camera;
        pastTheSegment[2 + 4 + 6 + 26 + 2 + 12 + 8] = char(0x7F);  // the thumbnail's offset
        QTest::newRow("thumbnail outside its segment") << pastTheSegment << 58 << QColor(Qt::blue);
        // Turned by an orientation only the thumbnail's directory holds (the
        // first directory's entry is another tag, the thumbnail's compression
        // entry an orientation of 6), or only an earlier Exif segment.
        QByteArray turnedInIfd1 = camera;
        turnedInIfd1[2 + 4 + 6 + 10] = char(0x28);
        turnedInIfd1[2 + 4 + 6 + 28] = char(0x12);
        QTest::newRow("turned in the thumbnail's directory") << turnedInIfd1 << 58 << QColor(Qt::blue);
        const QByteArray turned = CameraJpeg(picture, thumbnail, 6);
        QByteArray turnedSegment = turned.mid(2, 2 + ((quint8(turned[4]) << 8) | quint8(turned[5])));
        turnedSegment[4 + 6 + 68] = 'x';
        QTest::newRow("turned in an earlier Exif segment")
            << QByteArray(camera).insert(2, turnedSegment) << 58 << QColor(Qt::blue);
        QByteArray notJpeg = camera;
        notJpeg[2 + 4 + 6 + 68] = 'x';
        QTest::newRow("thumbnail no JPEG") << notJpeg << 58 << QColor(Qt::blue);
        QTest::newRow("thumbnail larger than a screen")
            << CameraJpeg(Filled(QSize(2200, 1650), Qt::blue), Filled(QSize(1100, 825), Qt::red)) << 58
            << QColor(Qt::blue);
    }

    void cameraThumbnail()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, side);
        QFETCH(QColor, shown);
        const QString path = m_dir.filePath(QStringLiteral("camera.jpg"));
        Write(path, file);
        PhotoCache cache;
        const QImage icon = cache.icons({path}, side).value(0);
        QCOMPARE(icon.size(), QSize(side, side));
        const QColor pixel = icon.pixelColor(side / 2, side / 2);
        QVERIFY2(qAbs(pixel.red() - shown.red()) < 16 && qAbs(pixel.blue() - shown.blue()) < 16,
                 qPrintable(pixel.name()));
    }

    // The marker walk stops at every cut: no prefix of a camera file reads
    // outside its bytes or finds a thumbnail that is not whole.
    void cutCameraFiles()
    {
        const QByteArray camera = CameraJpeg(Filled(QSize(64, 48), Qt::blue), Filled(QSize(32, 24), Qt::red));
        const ExifThumbnail whole = FindExifThumbnail(camera);
        QVERIFY(!whole.jpeg.isEmpty());
        QCOMPARE(whole.pictureSize, QSize(64, 48));
        for (qsizetype length = 0; length < camera.size(); ++length) {
            const ExifThumbnail cut = FindExifThumbnail(QByteArrayView(camera).first(length));
            QVERIFY(cut.jpeg.isEmpty() || cut.jpeg == whole.jpeg);
            QVERIFY(cut.pictureSize.isEmpty() || cut.pictureSize == whole.pictureSize);
        }
    }

    // On the Month page: two persons named alike, born on different days,
    // both show the one photo in their cells; the Day page shows it in both rows.
    void sharedPhotoOnThePages()
    {
        PageWorld w(QDate(2026, 11, 1));
        w.setPersons({"11041990Ann", "11051980Ann"});
        w.savePhoto("Ann", Qt::red);
        const QImage page = w.month(QSize(700, 600));
        // Cells of 95: the 4th (Wednesday) and the 5th (Thursday) of week 1;
        // photos of 31 at the cells' anchors, half a cell down.
        QVERIFY(CountColor(page, QRect(190, 142, 31, 31), Qt::red) > 31 * 20);
        QVERIFY(CountColor(page, QRect(285, 142, 31, 31), Qt::red) > 31 * 20);

        w.view.rangeView = MonthPersons;
        ComputeVisibleRange(w.view, w.persons);
        const QImage day = w.day(QSize(800, 450));
        QCOMPARE(CountColor(day, QRect(0, 0, 30, 30), Qt::red), 29 * 30);
        QCOMPARE(CountColor(day, QRect(0, 30, 30, 30), Qt::red), 29 * 30);
    }
};

ALMARIN_TEST_MAIN(TestPhotoCache, QGuiApplication)
#include "test_photocache.moc"
