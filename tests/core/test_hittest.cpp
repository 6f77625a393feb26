// The pointer's hit tests on the geometry the pages leave behind: the month
// block of the Year page, the day cell of the Month page, the person row of
// the Day page, and the drag steps.

#include "core/pages/hittest.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QGuiApplication>

using namespace almarin;
using namespace almarin::test;

// Each case builds a page through PageWorld and checks that the hit test maps a point back to the
// item the layout put there. A miss is 0 for months and days, and -1 for rows.
class TestHitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In the plain grids, months run 1 to 12 row by row. A point in block column c and block row r
    // gives r × columns + c + 1, and a point outside every block gives 0.
    void hitMonth_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("month");
        // Landscape "3 rows" at 1000 x 600: blocks of 245 x 195.
        const QSize landscape(1000, 600);
        // 500 / 245 is column 2 and 300 / 195 is row 1, so 1 × 4 + 2 + 1 = 7.
        QTest::newRow("row 1, column 2 is July") << landscape << 0 << 0 << QPoint(500, 300) << 7;
        // The blocks end at 4 × 245 = 980 and 3 × 195 = 585, so this corner lies past both edges.
        QTest::newRow("outside the 3 x 4 grid") << landscape << 0 << 0 << QPoint(990, 590) << 0;
        QTest::newRow("top left") << landscape << 0 << 0 << QPoint(0, 0) << 1;
        QTest::newRow("last pixel of January") << landscape << 0 << 0 << QPoint(244, 194) << 1;
        // Together with the case above, this pins the boundary between January and February at
        // exactly x = 245.
        QTest::newRow("first pixel of February") << landscape << 0 << 0 << QPoint(245, 0) << 2;
        // 979 is the last pixel before 980, in column 3, which is month 4.
        QTest::newRow("last column") << landscape << 0 << 0 << QPoint(979, 0) << 4;
        QTest::newRow("strip right of the grid") << landscape << 0 << 0 << QPoint(985, 0) << 0;
        QTest::newRow("strip below the grid") << landscape << 0 << 0 << QPoint(10, 590) << 0;
        QTest::newRow("off the page") << landscape << 0 << 0 << QPoint(-1, 10) << 0;
        // "circular": the centre of the 4 x 4 grid is empty.
        QTest::newRow("circular centre") << landscape << 0 << 6 << QPoint(300, 200) << 0;
        QTest::newRow("circular left column") << landscape << 0 << 6 << QPoint(10, 300) << 11;
        // Portrait "2 rows" at 600 x 1000: two months a row, blocks of 295 x 161.
        QTest::newRow("portrait 2 rows") << QSize(600, 1000) << 1 << 1 << QPoint(300, 170) << 4;
        // A page too small for blocks has none.
        QTest::newRow("tiny page") << QSize(12, 12) << 0 << 0 << QPoint(1, 1) << 0;
    }
    // The settings must be filled in before year() lays out the page. Orientation decides whether
    // the style goes to the landscape or the portrait field.
    void hitMonth()
    {
        QFETCH(QSize, page);
        QFETCH(int, orientation);
        QFETCH(int, style);
        QFETCH(QPoint, point);
        QFETCH(int, month);
        PageWorld w(QDate(2026, 1, 1));
        w.settings.pageOrientation = orientation;
        (orientation == 0 ? w.settings.landscapeStyle : w.settings.portraitStyle) = style;
        w.year(page);
        QCOMPARE(HitMonth(w.geometry, w.settings, point), month);
    }

    // Days count from the first day's column. In week w and column c, the day is w × 7 + c − first
    // column + 1, and a result below 1 or past the month's end gives 0.
    void hitDay_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("weeks");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("day");
        // 700 x 600. Horizontal weeks: cells of 95 x 95; a week's row begins
        // half a cell below the top of its grid row. 1 January 2026 is a
        // Thursday: column 3 with weeks that begin on Monday.
        const QDate january(2026, 1, 1);
        QTest::newRow("before the first day") << january << 0 << QPoint(200, 60) << 0;
        // 300 / 95 is column 3, the Thursday column, so this is day 1. Column 2 at x 200 is still
        // before it.
        QTest::newRow("the first day") << january << 0 << QPoint(300, 60) << 1;
        // Column 6 at x 600 is Sunday: 6 − 3 + 1 = 4.
        QTest::newRow("last column of week 0") << january << 0 << QPoint(600, 60) << 4;
        // Seven cells end at 665, so x 680 misses.
        QTest::newRow("strip right of the grid") << january << 0 << QPoint(680, 60) << 0;
        // y 40 lies above week 0's row, among the weekday heads.
        QTest::newRow("weekday heads") << january << 0 << QPoint(300, 40) << 0;
        // Week 4, column 0 gives 4 × 7 + 0 − 3 + 1 = 26.
        QTest::newRow("week 4, Monday") << january << 0 << QPoint(10, 430) << 26;
        // Column 5 gives 28 + 5 − 3 + 1 = 31.
        QTest::newRow("last day") << january << 0 << QPoint(500, 430) << 31;
        QTest::newRow("after the last day") << january << 0 << QPoint(600, 430) << 0;
        QTest::newRow("week 5 is empty") << january << 0 << QPoint(10, 599) << 0;
        // 1 February 2024 is a Thursday, so column 3 of week 4 gives 28 + 3 − 3 + 1 = 29.
        QTest::newRow("29 February of a leap year") << QDate(2024, 2, 1) << 0 << QPoint(295, 430) << 29;
        // 1 February 2023 is a Wednesday, in column 2. So x 200 in week 4 gives 29, which is past
        // the month's 28 days.
        QTest::newRow("no 29 February in 2023") << QDate(2023, 2, 1) << 0 << QPoint(200, 430) << 0;
        QTest::newRow("28 February 2023") << QDate(2023, 2, 1) << 0 << QPoint(100, 430) << 28;
        // Vertical weeks: cells of 111 x 80; column 0 holds the heads, week w
        // stands in column w + 1.
        QTest::newRow("heads, Thursday") << january << 1 << QPoint(50, 250) << 0;
        QTest::newRow("heads, Monday") << january << 1 << QPoint(50, 10) << 0;
        // Column 1 is week 0, and 250 / 80 is row 3, Thursday.
        QTest::newRow("week 0, Thursday") << january << 1 << QPoint(120, 250) << 1;
        // Column 2 is week 1 and row 0 is Monday: 7 + 0 − 3 + 1 = 5.
        QTest::newRow("week 1, Monday") << january << 1 << QPoint(230, 10) << 5;
        // 570 / 80 is row 7, past the seven weekday rows.
        QTest::newRow("strip below the grid") << january << 1 << QPoint(230, 570) << 0;
        // 680 / 111 is column 6, which is week 5 and would hold day 33.
        QTest::newRow("week 5 is empty") << january << 1 << QPoint(680, 10) << 0;
        QTest::newRow("off the page") << january << 1 << QPoint(230, -5) << 0;
    }
    void hitDay()
    {
        QFETCH(QDate, month);
        QFETCH(int, weeks);
        QFETCH(QPoint, point);
        QFETCH(int, day);
        PageWorld w(month);
        w.settings.weekOrientation = weeks;
        w.month(QSize(700, 600));
        // The cell sizes are checked first, so a layout change fails here rather than as
        // unexplained misses in the table.
        QCOMPARE(w.geometry.cellWidth, weeks == 0 ? 95 : 111);
        QCOMPARE(w.geometry.cellHeight, weeks == 0 ? 95 : 80);
        QCOMPARE(HitDay(w.geometry, w.view, w.settings, point), day);
    }

    // With weeks that begin on Sunday the same Thursday stands in column 4.
    void hitDayFollowsTheWeekStart()
    {
        PageWorld w(QDate(2026, 1, 1));
        w.settings.weekStart = 1;
        w.month(QSize(700, 600));
        // x 300 (column 3) now misses and x 400 (column 4) is day 1. Week 1, column 0 gives 7 + 0
        // − 4 + 1 = 4.
        QCOMPARE(HitDay(w.geometry, w.view, w.settings, QPoint(300, 60)), 0);
        QCOMPARE(HitDay(w.geometry, w.view, w.settings, QPoint(400, 60)), 1);
        QCOMPARE(HitDay(w.geometry, w.view, w.settings, QPoint(10, 160)), 4);
    }

    // A row's person is visibleFirst plus y / 30. A negative y, or a y at or past visibleCount ×
    // 30, gives -1.
    void hitRow_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("person");
        // Rows of 30 pixels.
        QTest::newRow("y 95 is person 15") << 12 << 9 << 95 << 15;
        QTest::newRow("first row") << 12 << 9 << 0 << 12;
        // 269 / 30 is 8, the ninth and last row: 12 + 8 = 20.
        QTest::newRow("last pixel of the last row") << 12 << 9 << 269 << 20;
        QTest::newRow("below the last row") << 12 << 9 << 270 << -1;
        QTest::newRow("nobody on the page") << -1 << 0 << 0 << -1;
        QTest::newRow("everybody, nobody there") << 0 << 0 << 10 << -1;
        QTest::newRow("above the page") << 12 << 9 << -1 << -1;
    }
    void hitRow()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, y);
        QFETCH(int, person);
        ViewState v;
        v.visibleFirst = first;
        v.visibleCount = count;
        // visibleLast is kept as first + count − 1, which falls below first when the page shows
        // nobody.
        v.visibleLast = first + count - 1;
        PageGeometry g;
        LayoutDayPage(QSize(800, 450), 450, v, g);
        QCOMPARE(g.cellHeight, 30);
        QCOMPARE(HitRow(g, v, QPoint(100, y)), person);
        // Every hit point must also lie inside the rect that DayRowRect gives for the same person,
        // which ties the two functions together.
        if (person >= 0)
            QVERIFY(DayRowRect(g, v, person).contains(QPoint(100, y)));
    }

    void dayRowRect()
    {
        ViewState v;
        v.visibleFirst = 12;
        v.visibleCount = 20;
        v.visibleLast = 31;
        PageGeometry g;
        LayoutDayPage(QSize(800, 450), 450, v, g);
        // The page is 20 rows × 30 = 600 pixels high, taller than the 450 passed in.
        QCOMPARE(g.pageRect, QRect(0, 0, 800, 600));
        // Person 15 is the fourth shown row: (15 − 12) × 30 = 90.
        QCOMPARE(DayRowRect(g, v, 15), QRect(0, 90, 800, 30));
        // Person 31, the last one shown, starts at 19 × 30 = 570 and ends at the page's bottom.
        QCOMPARE(DayRowRect(g, v, 31), QRect(0, 570, 800, 30));
        // People just outside the range from visibleFirst to visibleLast get no rect.
        QVERIFY(DayRowRect(g, v, 11).isEmpty());
        QVERIFY(DayRowRect(g, v, 32).isEmpty());
        g.cellHeight = 0;  // a window shrunk to nothing
        // With a zero row height there is no rect and every point misses.
        QVERIFY(DayRowRect(g, v, 15).isEmpty());
        QCOMPARE(HitRow(g, v, QPoint(0, 0)), -1);
    }

    // DragStep gives only the sign of the pointer's change on each axis, however far it moved.
    void dragSteps_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("right") << QPoint(150, 100) << QPoint(1, 0);
        QTest::newRow("far right, still one step") << QPoint(900, 100) << QPoint(1, 0);
        // x drops by 1 and y rises by 1, which gives (−1, 1).
        QTest::newRow("left and down") << QPoint(99, 101) << QPoint(-1, 1);
        QTest::newRow("up") << QPoint(100, 20) << QPoint(0, -1);
        QTest::newRow("not moved") << QPoint(100, 100) << QPoint(0, 0);
    }
    void dragSteps()
    {
        QFETCH(QPoint, to);
        QFETCH(QPoint, step);
        // A drag already in progress from (100, 100).
        PointerState p{true, 100, 100};
        QCOMPARE(DragStep(p, to), step);
        // The stored drag point moves to the new position, so the next step is measured from
        // there.
        QCOMPARE(QPoint(p.dragX, p.dragY), to);
    }
};

ALMARIN_TEST_MAIN(TestHitTest, QGuiApplication)
#include "test_hittest.moc"
