// The year page's layout tables.

#include "eventmain/pages/layouts.h"
#include "testmain.h"

#include <QCoreApplication>

using namespace almarin;

class TestLayouts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every table holds every month exactly once, and LayoutMonthAt reads the
    // table at every cell and 0 around it.
    void everyTableHoldsEveryMonthOnce()
    {
        for (int orientation : {0, 1}) {
            for (int style = 0; style < LayoutStyleCount; ++style) {
                const LayoutGrid grid = LayoutOf(orientation, style);
                QVERIFY(grid.rows > 0 && grid.cols > 0);
                QList<int> seen(13, 0);
                for (int r = 1; r <= grid.rows; ++r)
                    for (int c = 1; c <= grid.cols; ++c) {
                        const int m = LayoutMonthAt(orientation, style, r, c);
                        QCOMPARE(m, grid.at(r - 1, c - 1));
                        QVERIFY(m >= 0 && m <= 12);
                        ++seen[m];
                    }
                for (int m = 1; m <= 12; ++m)
                    QVERIFY2(seen[m] == 1, qPrintable(QString("orientation %1 style %2 month %3").arg(orientation).arg(style).arg(m)));
                QCOMPARE(LayoutMonthAt(orientation, style, 0, 1), 0);
                QCOMPARE(LayoutMonthAt(orientation, style, grid.rows + 1, 1), 0);
                QCOMPARE(LayoutMonthAt(orientation, style, 1, grid.cols + 1), 0);
            }
        }
    }

    void gridsAndSampleCells_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QString>("cells");  // row by row, "/" between rows
        QTest::newRow("landscape 3 rows") << 0 << 0 << 3 << 4 << "1 2 3 4/5 6 7 8/9 10 11 12";
        QTest::newRow("landscape 2 rows at the top") << 0 << 3 << 3 << 6 << "1 2 3 4 5 6/7 8 9 10 11 12/0 0 0 0 0 0";
        QTest::newRow("landscape circular") << 0 << 6 << 4 << 4 << "1 2 3 4/12 0 0 5/11 0 0 6/10 9 8 7";
        QTest::newRow("landscape left and right") << 0 << 11 << 6 << 6
            << "1 0 0 0 0 7/2 0 0 0 0 8/3 0 0 0 0 9/4 0 0 0 0 10/5 0 0 0 0 11/6 0 0 0 0 12";
        QTest::newRow("portrait 2 rows") << 1 << 1 << 6 << 2 << "1 2/3 4/5 6/7 8/9 10/11 12";
        QTest::newRow("portrait left and top") << 1 << 10 << 7 << 6
            << "7 8 9 10 11 12/6 0 0 0 0 0/5 0 0 0 0 0/4 0 0 0 0 0/3 0 0 0 0 0/2 0 0 0 0 0/1 0 0 0 0 0";
        QTest::newRow("portrait top and bottom") << 1 << 11 << 6 << 6
            << "1 2 3 4 5 6/0 0 0 0 0 0/0 0 0 0 0 0/0 0 0 0 0 0/0 0 0 0 0 0/7 8 9 10 11 12";
    }
    void gridsAndSampleCells()
    {
        QFETCH(int, orientation);
        QFETCH(int, style);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QString, cells);
        int gridRows = 3, gridCols = 4;
        SetLayoutGrid(orientation, style, gridRows, gridCols);
        QCOMPARE(gridRows, rows);
        QCOMPARE(gridCols, cols);
        const QStringList lines = cells.split('/');
        for (int r = 0; r < rows; ++r) {
            const QStringList values = lines[r].split(' ');
            for (int c = 0; c < cols; ++c)
                QCOMPARE(LayoutMonthAt(orientation, style, r + 1, c + 1), values[c].toInt());
        }
    }

    void styleOutOfRange()
    {
        int rows = 3, cols = 4;
        SetLayoutGrid(0, 12, rows, cols);
        SetLayoutGrid(1, -1, rows, cols);
        QCOMPARE(rows, 3);
        QCOMPARE(cols, 4);
        QCOMPARE(LayoutMonthAt(0, 12, 1, 1), 0);
    }
};

ALMARIN_TEST_MAIN(TestLayouts, QCoreApplication)
#include "test_layouts.moc"
