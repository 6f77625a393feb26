// The three pages drawn headless: their geometry, and which text stands where
// in which font slot, found by the slots' colours.

#include "core/pages/pagepainter.h"
#include "pictures.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QGuiApplication>

#include <cmath>

using namespace almarin;
using namespace almarin::test;

class TestPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yearGeometry()
    {
        PageWorld w(QDate(2026, 1, 1));
        w.year(QSize(1000, 600));
        QCOMPARE(w.geometry.pageRect, QRect(0, 0, 1000, 600));
        QCOMPARE(w.geometry.gridRows, 3);
        QCOMPARE(w.geometry.gridCols, 4);
        QCOMPARE(w.geometry.cellWidth, 245);
        QCOMPARE(w.geometry.cellHeight, 195);

        w.settings.pageOrientation = 1;
        w.settings.portraitStyle = 1;
        w.year(QSize(600, 1000));
        QCOMPARE(w.geometry.gridRows, 6);
        QCOMPARE(w.geometry.gridCols, 2);
        QCOMPARE(w.geometry.cellWidth, 295);
        QCOMPARE(w.geometry.cellHeight, 161);
    }

    void monthGeometryAndPhotoSide()
    {
        PageWorld w(QDate(2026, 11, 1));
        w.setPersons({"11041990"});  // a nameless person with a photo
        w.savePhoto("", Qt::red);
        const QImage page = w.month(QSize(700, 600));
        QCOMPARE(w.geometry.cellWidth, 95);
        QCOMPARE(w.geometry.cellHeight, 95);
        // 4 November 2026 is a Wednesday in week 1: the photo's corner is at
        // (95 * 2, 95 + 47) and its side is 95 / 3.
        QCOMPARE(page.pixelColor(190 + 15, 142 + 15), QColor(Qt::red));
        QCOMPARE(CountColor(page, QRect(180, 130, 60, 60), Qt::red), 31 * 31);

        w.settings.weekOrientation = 1;
        w.month(QSize(700, 600));
        QCOMPARE(w.geometry.cellWidth, 111);
        QCOMPARE(w.geometry.cellHeight, 80);
    }

    void dayPageHeight_data()
    {
        QTest::addColumn<int>("persons");
        QTest::addColumn<int>("height");
        QTest::newRow("none") << 0 << 450;
        QTest::newRow("fewer than a screen") << 5 << 450;
        QTest::newRow("more than a screen") << 40 << 1200;
    }
    void dayPageHeight()
    {
        QFETCH(int, persons);
        QFETCH(int, height);
        PageWorld w(QDate(2026, 5, 5));
        QStringList lines;
        for (int i = 0; i < persons; ++i)
            lines << QString::asprintf("0505%04dPerson %d", 1900 + i, i);
        w.setPersons(lines);
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        LayoutDayPage(QSize(800, 450), 450, w.view, w.geometry);
        QCOMPARE(w.geometry.cellHeight, 30);
        QCOMPARE(w.geometry.cellWidth, 30);
        QCOMPARE(w.geometry.pageRect, QRect(0, 0, 800, height));
    }

    void titleSizes()
    {
        QCOMPARE(TitleFontSize("2024", QRect(0, 0, 1000, 600)), 150);
        QCOMPARE(TitleFontSize(QStringLiteral("Июнь"), QRect(0, 0, 1000, 600)), 75);
        QCOMPARE(TitleFontSize("2024", QRect(0, 0, 600, 1000)), 150);
        QCOMPARE(TitleFontSize("", QRect(0, 0, 600, 1000)), 0);
    }

    void titlePlacements_data()
    {
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<QPoint>("at");
        // A title of 200 x 100 on a page of 1000 x 600.
        QTest::newRow("centre, centre") << 0 << 0 << QPoint(400, 250);
        QTest::newRow("centre, left") << 0 << 1 << QPoint(0, 250);
        QTest::newRow("centre, right") << 0 << 2 << QPoint(800, 250);
        QTest::newRow("top, centre") << 1 << 0 << QPoint(400, 0);
        QTest::newRow("top, left") << 1 << 1 << QPoint(0, 0);
        QTest::newRow("top, right") << 1 << 2 << QPoint(800, 0);
        QTest::newRow("bottom, centre") << 2 << 0 << QPoint(400, 500);
        QTest::newRow("bottom, left") << 2 << 1 << QPoint(0, 500);
        QTest::newRow("bottom, right") << 2 << 2 << QPoint(800, 500);
    }
    void titlePlacements()
    {
        QFETCH(int, vertical);
        QFETCH(int, horizontal);
        QFETCH(QPoint, at);
        QCOMPARE(TitlePosition(QRect(0, 0, 1000, 600), 200, 100, vertical, horizontal), std::optional<QPoint>(at));
        QCOMPARE(TitlePosition(QRect(0, 0, 1000, 600), 200, 100, 3, 0), std::nullopt);
        QCOMPARE(TitlePosition(QRect(0, 0, 1000, 600), 200, 100, 0, -1), std::nullopt);
    }

    // Opaque: the title in its colour. Transparent: page := page OR NOT title,
    // so on a black page the text shows in the inverse colour, on white not at all.
    void transparentTitleMergesWithThePage()
    {
        PageWorld w(QDate(2026, 1, 1));
        const QColor title(0x40, 0x80, 0xC0);
        const QColor inverse(0xBF, 0x7F, 0x3F);
        w.settings.fontColor[1] = ValueFromColor(title);
        QImage black(10, 10, QImage::Format_RGB32);
        black.fill(Qt::black);
        w.backgrounds.pictures[BackgroundYear] = PictureOf(black);
        const QRect middle(300, 200, 400, 200);

        const QImage opaque = w.year(QSize(1000, 600));
        QVERIFY(CountColor(opaque, middle, title) > 500);
        QCOMPARE(CountColor(opaque, middle, inverse), 0);

        w.settings.titleTransparent = 1;
        const QImage merged = w.year(QSize(1000, 600));
        QVERIFY(CountColor(merged, middle, inverse) > 500);
        QCOMPARE(CountColor(merged, middle, title), 0);

        w.backgrounds.pictures[BackgroundYear] = PictureFile();
        const QImage onWhite = w.year(QSize(1000, 600));
        QCOMPARE(CountColor(onWhite, middle, inverse), 0);
        QCOMPARE(CountColor(onWhite, middle, title), 0);

        // Placement outside 0..2 draws no title; mode 2 neither.
        w.settings.titleTransparent = 0;
        w.settings.titleVertical = 5;
        QCOMPARE(CountColor(w.year(QSize(1000, 600)), middle, title), 0);
    }

    // Landscape "3 rows" on 1000 x 600, horizontal weeks, Monday first:
    // blocks of 245 x 195, rows of 27 and columns of 30 inside a block.
    void yearTextsStandInTheirSlots()
    {
        PageWorld w(QDate(2026, 1, 1));
        w.setPersons({"01201990Ann"});
        const QImage page = w.year(QSize(1000, 600));
        const auto has = [&](QRect r, int slot) { return CountColor(page, r, SlotColor[slot]) > 0; };
        QVERIFY(has(QRect(400, 200, 200, 200), 1));        // the title 2026
        QVERIFY(has(QRect(30, 0, 200, 25), 2));            // January's name at the block's top
        QVERIFY(has(QRect(30, 27, 150, 20), 3));           // Monday to Friday heads
        QVERIFY(has(QRect(180, 27, 60, 20), 4));           // Saturday and Sunday heads
        QVERIFY(!has(QRect(180, 27, 60, 20), 3));
        QVERIFY(has(QRect(30, 22, 60, 10), 5));            // Ann, listed under January's name
        // 1 January 2026 is a Thursday (column 3) and a holiday: slot 4; the
        // 5th, a Monday (column 0), in week 1 is a work day: slot 3.
        QVERIFY(has(QRect(120, 54, 30, 20), 4));
        QVERIFY(has(QRect(30, 81, 30, 20), 3));
        QVERIFY(!has(QRect(30, 81, 30, 20), 4));
    }

    void leapDayIsListedInLeapYearsOnly()
    {
        for (int year : {2024, 2023}) {
            PageWorld w(QDate(year, 1, 1));
            w.settings.titleMode = 2;
            w.setPersons({"02292000Leap"});
            const QImage page = w.year(QSize(1000, 600));
            // February is the second block: its names start at x 245 + 30.
            const int names = CountColor(page, QRect(275, 20, 100, 14), SlotColor[5]);
            QCOMPARE(names > 0, year == 2024);
        }
    }

    void monthTextsStandInTheirSlots()
    {
        PageWorld w(QDate(2026, 11, 1));
        const QImage page = w.month(QSize(700, 600));
        const auto count = [&](QRect r, int slot) { return CountColor(page, r, SlotColor[slot]); };
        QVERIFY(count(QRect(150, 250, 400, 100), 2) > 0);  // the title November
        QVERIFY(count(QRect(0, 23, 470, 16), 3) > 0);      // work-day heads
        QVERIFY(count(QRect(475, 23, 190, 16), 4) > 0);    // Saturday, Sunday
        QCOMPARE(count(QRect(475, 23, 190, 16), 3), 0);
        // The 4th, a Wednesday and a holiday, in slot 4; the 3rd, a Tuesday, in slot 3.
        QVERIFY(count(QRect(193, 142, 95, 75), 4) > 0);
        QCOMPARE(count(QRect(193, 142, 95, 75), 3), 0);
        QVERIFY(count(QRect(98, 142, 95, 75), 3) > 0);
        QCOMPARE(count(QRect(98, 142, 95, 75), 4), 0);
    }

    void sundayFirstPutsSundayInTheFirstColumn()
    {
        PageWorld w(QDate(2026, 11, 1));
        w.settings.weekStart = 1;
        const QImage page = w.month(QSize(700, 600));
        QVERIFY(CountColor(page, QRect(0, 23, 90, 16), SlotColor[4]) > 0);
        QCOMPARE(CountColor(page, QRect(0, 23, 90, 16), SlotColor[3]), 0);
        QVERIFY(CountColor(page, QRect(95, 23, 90, 16), SlotColor[3]) > 0);
    }

    void twoPersonsOfADayShowTheSecondPhoto()
    {
        PageWorld w(QDate(2026, 11, 1));
        w.setPersons({"11041990A", "11041991B"});
        w.savePhoto("A", Qt::red);
        w.savePhoto("B", Qt::blue);
        QImage page = w.month(QSize(700, 600));
        QCOMPARE(page.pixelColor(190 + 28, 142 + 29), QColor(Qt::blue));
        QCOMPARE(CountColor(page, QRect(180, 130, 60, 60), Qt::red), 0);
        // Both names, one under the other, in slot 5, over the photo.
        QVERIFY(CountColor(page, QRect(190, 147, 20, 17), SlotColor[5]) > 0);
        QVERIFY(CountColor(page, QRect(190, 166, 20, 17), SlotColor[5]) > 0);

        // Without photos no photo file is used; the Year page never shows photos.
        w.settings.photoInsert = 1;
        page = w.month(QSize(700, 600));
        QCOMPARE(CountColor(page, QRect(180, 130, 60, 60), Qt::blue), 0);
        w.settings.photoInsert = 0;
        QCOMPARE(CountColor(w.year(QSize(1000, 600)), QRect(0, 0, 1000, 600), Qt::blue), 0);
    }

    void changedPhotoShowsAtTheNextDraw()
    {
        PageWorld w(QDate(2026, 11, 1));
        w.setPersons({"11041990A"});
        w.savePhoto("A", Qt::red);
        QCOMPARE(w.month(QSize(700, 600)).pixelColor(200, 150), QColor(Qt::red));
        w.savePhoto("A", Qt::blue, QSize(410, 300));  // another size, another time
        QCOMPARE(w.month(QSize(700, 600)).pixelColor(200, 150), QColor(Qt::blue));
        QFile::remove(w.photoFolder() + "/A.jpg");
        QVERIFY(w.month(QSize(700, 600)).pixelColor(200, 150) != QColor(Qt::blue));
    }

    void dayRowsAndTheHighlight()
    {
        PageWorld w(QDate(2026, 5, 5));
        w.settings.titleMode = 2;
        w.setPersons({"05051990Ann", "05051991Bob", "05051992Cid"});
        w.savePhoto("Bob", Qt::red);
        w.view.rangeView = DayPersons;
        ComputeVisibleRange(w.view, w.persons);
        w.view.selectedPerson = 1;
        const QImage page = w.day(QSize(800, 450));
        // Rows of 30: the text from x 30, Bob's row (the current person) highlighted.
        QVERIFY(CountColor(page, QRect(30, 0, 400, 30), SlotColor[5]) > 0);
        QCOMPARE(CountColor(page, QRect(30, 0, 400, 30), SlotColor[6]), 0);
        QVERIFY(CountColor(page, QRect(30, 30, 400, 30), SlotColor[6]) > 0);
        QCOMPARE(CountColor(page, QRect(30, 30, 400, 30), SlotColor[5]), 0);
        QVERIFY(CountColor(page, QRect(30, 60, 400, 30), SlotColor[5]) > 0);
        // Bob's photo, 30 x 30 at (1, 30), whatever the photo setting.
        w.settings.photoInsert = 1;
        const QImage again = w.day(QSize(800, 450));
        QCOMPARE(CountColor(again, QRect(0, 30, 30, 30), Qt::red), 29 * 30);
        QCOMPARE(DayRowText(w.inputs(), 1), QString("05/05/1991   Bob"));
    }

    // A birthday without a year shows a shorter date; its name still starts
    // in the column of the dated rows' names.
    void yearlessRowsNameInTheDatedColumn_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("month first") << "MM/dd/yyyy";
        QTest::newRow("day first") << "dd.MM.yyyy";
        QTest::newRow("year first") << "yyyy-MM-dd";
    }
    void yearlessRowsNameInTheDatedColumn()
    {
        QFETCH(QString, format);
        PageWorld w(QDate(2026, 9, 10));
        w.settings.titleMode = 2;
        w.texts.dateFormat = DateFormat::fromText(format);
        w.setPersons({"09100000Ann", "09101980Ann", "09101991Ann"});
        w.view.rangeView = DayPersons;
        ComputeVisibleRange(w.view, w.persons);
        const QImage page = w.day(QSize(800, 450));
        const int h = w.geometry.cellHeight;
        // The name is the ink after the widest gap of the row (the blanks
        // after the date); its x, the centre of its ink (weighted by how dark
        // each pixel is), so that a name drawn a fraction of a pixel further
        // shows as such.
        const auto nameX = [&](int row) {
            QList<double> ink;  // each column's darkness
            for (int x = 0; x < page.width(); ++x) {
                double dark = 0;
                for (int y = row * h; y < (row + 1) * h; ++y) {
                    const QColor c = page.pixelColor(x, y);
                    dark += 765 - c.red() - c.green() - c.blue();
                }
                ink << (x < w.geometry.cellWidth ? 0 : dark);
            }
            int last = -1;
            int widest = 0;
            int name = -1;
            for (int x = 0; x < ink.size(); ++x) {
                if (ink[x] == 0)
                    continue;
                if (last >= 0 && x - last > widest) {
                    widest = x - last;
                    name = x;
                }
                last = x;
            }
            double sum = 0;
            double weighted = 0;
            for (int x = name; x >= 0 && x < ink.size(); ++x) {
                sum += ink[x];
                weighted += ink[x] * x;
            }
            return sum > 0 ? weighted / sum : -1.0;
        };
        const double dated = nameX(1);
        QVERIFY(dated > w.geometry.cellWidth + 40);
        QCOMPARE(nameX(2), dated);
        // Drawn from a whole pixel: as near as one can be.
        QVERIFY2(std::abs(nameX(0) - dated) <= 0.5, qPrintable(QString::number(nameX(0) - dated)));
        QVERIFY(DayRowLead(w.inputs(), 0).size() < DayRowLead(w.inputs(), 1).size());  // the date without a year
    }

    void dayTitleIsTheDayInSlotThree()
    {
        PageWorld w(QDate(2026, 5, 7));
        const QImage page = w.day(QSize(800, 450));
        QVERIFY(CountColor(page, QRect(300, 100, 200, 250), SlotColor[3]) > 1000);
    }

    // Tiny pages (a window shrunk to nothing) draw without failing.
    void tinyPages()
    {
        PageWorld w(QDate(2024, 2, 29));
        w.setPersons({"02292000Leap", "02292001Other"});
        w.savePhoto("Leap", Qt::red);
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        for (QSize size : {QSize(1, 1), QSize(7, 3), QSize(40, 30)}) {
            w.year(size);
            w.month(size);
            w.day(size);
        }
        QCOMPARE(w.geometry.cellHeight, 2);
    }

    // A part of the Day page drawn alone matches the same part of the whole.
    void partsOfATallDayPageMatchTheWhole()
    {
        PageWorld w(QDate(2026, 5, 5));
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines << QString::asprintf("%02d%02d1990Person %d", i % 12 + 1, i % 28 + 1, i);
        w.setPersons(lines);
        w.savePhoto("Person 40", Qt::red);
        QImage background(50, 50, QImage::Format_RGB32);
        background.fill(QColor(250, 240, 220));
        w.backgrounds.pictures[BackgroundDay] = PictureOf(background);
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        w.view.selectedPerson = 45;
        const QImage whole = w.day(QSize(600, 450));
        QCOMPARE(whole.height(), 3000);
        const QRect part(0, 1185, 600, 200);
        QCOMPARE(w.day(QSize(600, 450), part), whole.copy(part));
    }
};

ALMARIN_TEST_MAIN(TestPages, QGuiApplication)
#include "test_pages.moc"
