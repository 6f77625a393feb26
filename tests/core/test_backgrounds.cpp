// Background pictures on the pages: each month page its own month's picture,
// the year picture on the Year page, the collage's month pictures in their
// blocks, and the day picture stretched over the whole of a tall Day page
// however it is drawn a band at a time.

#include "pagerecorder.h"
#include "pictures.h"
#include "testmain.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace almarin;
using namespace almarin::test;

namespace {

// A picture in four quarters of four colours, so a picture drawn over the
// wrong rectangle, turned or mirrored shows at the page's corners.
QImage Quarters(const std::array<QColor, 4>& colors)
{
    QImage image(40, 40, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 20, 20, colors[0]);
    painter.fillRect(20, 0, 20, 20, colors[1]);
    painter.fillRect(0, 20, 20, 20, colors[2]);
    painter.fillRect(20, 20, 20, 20, colors[3]);
    return image;
}

// Quarter q of background slot s: no two alike, and none a font slot's colour.
QColor QuarterColor(int slot, int quarter)
{
    return QColor(10 + slot * 15, 40 + quarter * 50, 250 - slot * 15);
}

QImage SlotPicture(int slot)
{
    return Quarters({QuarterColor(slot, 0), QuarterColor(slot, 1), QuarterColor(slot, 2), QuarterColor(slot, 3)});
}

QImage Plain(const QColor& color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The corners of a page, a few pixels in, where no text stands.
QList<QPoint> Corners(QSize size)
{
    return {QPoint(4, 4), QPoint(size.width() - 5, 4), QPoint(4, size.height() - 5),
            QPoint(size.width() - 5, size.height() - 5)};
}

// A picture whose every pixel differs from its neighbours: any change of
// scale or offset shows.
QImage Gradient()
{
    QImage image(64, 256, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 4, y, (x * 7 + y * 3) % 256));
    return image;
}

QSet<QRgb> ColorsOf(const QImage& image)
{
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            colors.insert(line[x]);
    }
    return colors;
}

} // namespace

class TestBackgrounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachMonthPageShowsItsOwnPicture()
    {
        PageWorld w(QDate(2026, 1, 1));
        w.settings.titleMode = 2;
        for (int slot = 0; slot < BackgroundCount; ++slot)
            w.backgrounds.pictures[size_t(slot)] = PictureOf(SlotPicture(slot));
        const QSize size(700, 600);
        for (int month = 1; month <= 12; ++month) {
            w.view.shownMonth = month;
            const QImage page = w.month(size);
            const QList<QPoint> corners = Corners(size);
            for (int q = 0; q < 4; ++q)
                QCOMPARE(page.pixelColor(corners[q]), QuarterColor(month, q));
        }
    }

    // The year picture, stretched over the page; with the collage off no month
    // picture is drawn.
    void yearPageShowsTheYearPicture()
    {
        PageWorld w(QDate(2026, 1, 1));
        w.settings.titleMode = 2;
        for (int slot = 0; slot < BackgroundCount; ++slot)
            w.backgrounds.pictures[size_t(slot)] = PictureOf(SlotPicture(slot));
        const QSize size(1000, 600);
        const QImage page = w.year(size);
        const QList<QPoint> corners = Corners(size);
        for (int q = 0; q < 4; ++q)
            QCOMPARE(page.pixelColor(corners[q]), QuarterColor(BackgroundYear, q));
        const QSet<QRgb> colors = ColorsOf(page);
        for (int slot = 1; slot < BackgroundCount; ++slot)
            for (int q = 0; q < 4; ++q)
                QVERIFY(!colors.contains(QuarterColor(slot, q).rgb()));
    }

    void dayPageShowsTheDayPicture()
    {
        PageWorld w(QDate(2026, 1, 1));
        w.settings.titleMode = 2;
        for (int slot = 0; slot < BackgroundCount; ++slot)
            w.backgrounds.pictures[size_t(slot)] = PictureOf(SlotPicture(slot));
        const QSize size(700, 450);
        const QImage page = w.day(size);
        const QList<QPoint> corners = Corners(size);
        for (int q = 0; q < 4; ++q)
            QCOMPARE(page.pixelColor(corners[q]), QuarterColor(BackgroundDay, q));
    }

    void collagePutsEachMonthInItsBlock_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("cells");
        QTest::newRow("landscape 3 rows") << 0 << 0 << "1 2 3 4 / 5 6 7 8 / 9 10 11 12";
        QTest::newRow("landscape circular") << 0 << 6 << "1 2 3 4 / 12 0 0 5 / 11 0 0 6 / 10 9 8 7";
        QTest::newRow("landscape bottom and right") << 0 << 9
            << "0 0 0 0 0 0 12 / 0 0 0 0 0 0 11 / 0 0 0 0 0 0 10 / 0 0 0 0 0 0 9 / 0 0 0 0 0 0 8 / 1 2 3 4 5 6 7";
        QTest::newRow("portrait 2 rows in the center") << 1 << 2
            << "0 1 2 0 / 0 3 4 0 / 0 5 6 0 / 0 7 8 0 / 0 9 10 0 / 0 11 12 0";
        QTest::newRow("portrait left and top") << 1 << 10
            << "7 8 9 10 11 12 / 6 0 0 0 0 0 / 5 0 0 0 0 0 / 4 0 0 0 0 0 / 3 0 0 0 0 0 / 2 0 0 0 0 0 / 1 0 0 0 0 0";
    }
    // With the collage on, each month's picture fills its block (2 pixels
    // over its edges); blocks of months without a picture and cells without a
    // month show the year picture.
    void collagePutsEachMonthInItsBlock()
    {
        QFETCH(int, orientation);
        QFETCH(int, style);
        QFETCH(QString, cells);
        PageWorld w(QDate(2026, 1, 1));
        w.settings.titleMode = 2;
        w.settings.collage = true;
        w.settings.pageOrientation = orientation;
        (orientation == 0 ? w.settings.landscapeStyle : w.settings.portraitStyle) = style;
        const auto monthColor = [](int m) { return QColor(20 * m, 255 - 20 * m, 90); };
        const QColor yearColor(250, 250, 10);
        w.backgrounds.pictures[BackgroundYear] = PictureOf(Plain(yearColor));
        for (int m = 1; m <= 12; ++m)
            if (m != 5)
                w.backgrounds.pictures[size_t(m)] = PictureOf(Plain(monthColor(m)));
        const QSize size = orientation == 0 ? QSize(1000, 600) : QSize(600, 1000);
        const QImage page = w.year(size);

        const QStringList rows = cells.split('/');
        const int ch = w.geometry.cellHeight;
        const int cw = w.geometry.cellWidth;
        QCOMPARE(w.geometry.gridRows, rows.size());
        const int colWidth = cw / 8;  // horizontal weeks: column 0 of a block holds no text
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList row = rows[r].split(' ', Qt::SkipEmptyParts);
            for (int c = 0; c < row.size(); ++c) {
                const int m = row[c].toInt();
                const QPoint inside(c * cw + colWidth / 2, r * ch + ch / 2);
                const QColor expected = m == 0 || m == 5 ? yearColor : monthColor(m);
                QVERIFY2(page.pixelColor(inside) == expected,
                         qPrintable(QString("row %1, column %2 (month %3)").arg(r + 1).arg(c + 1).arg(m)));
            }
        }
        // The last block's picture reaches 2 pixels over its right and bottom
        // edges, not further.
        const int lastRow = rows.size() - 1;
        const QStringList last = rows[lastRow].split(' ', Qt::SkipEmptyParts);
        const int lastCol = int(last.size()) - 1;
        const int m = last[lastCol].toInt();
        if (m != 0 && m != 5) {
            const QPoint corner((lastCol + 1) * cw, (lastRow + 1) * ch);
            QCOMPARE(page.pixelColor(corner + QPoint(1, 1)), monthColor(m));
            QCOMPARE(page.pixelColor(corner + QPoint(3, 3)), yearColor);
        }
    }

    void pagePictureIsTheFileSmoothlyScaled_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("PNG, pixel for pixel") << QByteArray("PNG") << 0;
        // The decoder reads a JPEG at half its size before the smooth scaling.
        QTest::newRow("JPEG, scaled while decoded") << QByteArray("JPEG") << 3;
    }
    // Where nothing else is drawn the Month page shows its picture file as a
    // whole decode smoothly scaled to the page shows it.
    void pagePictureIsTheFileSmoothlyScaled()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, tolerance);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture." + QString::fromLatin1(format).toLower());
        QImage source(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixelColor(x, y, QColor(x * 255 / 1600, y * 255 / 1200, (x + y) * 255 / 2800));
        QVERIFY(source.save(path, format.constData(), 95));

        PageWorld w(QDate(2026, 3, 1));
        w.settings.titleMode = 2;
        const QSize size(700, 500);
        const QImage bare = w.month(size);
        w.backgrounds.pictures[3] = LoadPicture(path).file;
        const QImage page = w.month(size);
        const QImage expected = QImage(path).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        int compared = 0;
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                if (bare.pixel(x, y) != qRgb(255, 255, 255))
                    continue;
                ++compared;
                const QRgb a = page.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY(compared > size.width() * size.height() / 2);
        QVERIFY2(worst <= tolerance, qPrintable(QString("off by %1").arg(worst)));
    }

    // The slot keeps the file, not its pixels: a file changed since it was
    // chosen is drawn as it is now.
    void aChangedPictureFileIsDrawnAnew()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.png");
        QVERIFY(Plain(Qt::red).save(path));
        PageWorld w(QDate(2026, 3, 1));
        w.settings.titleMode = 2;
        w.backgrounds.pictures[3] = LoadPicture(path).file;
        const QSize size(700, 500);
        QCOMPARE(w.month(size).pixelColor(Corners(size).first()), QColor(Qt::red));

        QVERIFY(Quarters({Qt::blue, Qt::blue, Qt::green, Qt::green}).save(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        const QImage page = w.month(size);
        QCOMPARE(page.pixelColor(Corners(size)[0]), QColor(Qt::blue));
        QCOMPARE(page.pixelColor(Corners(size)[3]), QColor(Qt::green));
    }

    void bandsOfATallDayPageMatchTheWhole_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<QRect>("band");
        for (bool cached : {true, false}) {
            const char* how = cached ? "kept pictures" : "no caches";
            QTest::addRow("%s, top", how) << cached << QRect(0, 0, 600, 450);
            QTest::addRow("%s, scrolled between rows", how) << cached << QRect(0, 1185, 600, 450);
            QTest::addRow("%s, bottom", how) << cached << QRect(0, 2550, 600, 450);
        }
    }
    // A Day page of 100 rows is 3000 pixels tall; what the window shows after
    // scrolling is drawn alone and must equal the same band of the whole page,
    // background picture included.
    void bandsOfATallDayPageMatchTheWhole()
    {
        QFETCH(bool, cached);
        QFETCH(QRect, band);
        PageWorld w(QDate(2026, 5, 5));
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines << QString::asprintf("%02d%02d1990Person %d", i % 12 + 1, i % 28 + 1, i);
        w.setPersons(lines);
        w.backgrounds.pictures[BackgroundDay] = PictureOf(Gradient());
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        w.view.selectedPerson = 45;

        const QSize screen(600, 450);
        const auto draw = [&](QRect area) {
            LayoutDayPage(screen, screen.height(), w.view, w.geometry);
            if (area.isNull())
                area = w.geometry.pageRect;
            QImage image(area.size(), QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.translate(-area.topLeft());
            PageInputs in = PageInputsOf(w, cached ? &w.caches : nullptr);
            DrawDayPageArea(painter, area, in, w.geometry);
            return image;
        };
        const QImage whole = draw(QRect());
        QCOMPARE(whole.size(), QSize(600, 3000));
        // The picture is stretched over the whole page, not over one screen:
        // its top row at the top, its bottom row at the bottom.
        QCOMPARE(whole.pixelColor(599, 0), Gradient().pixelColor(63, 0));
        QCOMPARE(whole.pixelColor(599, 2999), Gradient().pixelColor(63, 255));
        const QImage alone = draw(band);
        QVERIFY(ColorsOf(alone.copy(500, 0, 100, band.height())).size() > 100);
        QCOMPARE(alone, whole.copy(band));
    }
};

ALMARIN_TEST_MAIN(TestBackgrounds, QGuiApplication)
#include "test_backgrounds.moc"
