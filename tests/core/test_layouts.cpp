// The year page's layout styles: each style's grid and cells as the style
// lists describe them, and the Year page drawn by them.

#include "core/pages/layouts.h"
#include "pagerecorder.h"
#include "testmain.h"

#include <QGuiApplication>

using namespace almarin;
using namespace almarin::test;

namespace {

// The styles as the style lists name them: rows from top to bottom separated
// by "/", cells from left to right, 0 where no month stands.
struct StyleTable {
    // 0 is landscape and 1 is portrait, as the data row names show.
    int orientation;
    int style;
    // Used only in the data row's name.
    const char* name;
    int rows;
    int cols;
    // Months by row, "/" between rows, 0 for an empty cell.
    const char* cells;
};

// Twelve styles for each orientation; each table holds every month 1 to 12 once, and "circular" is
// the same 4 by 4 ring in both.
const StyleTable StyleTables[] = {
    {0, 0, "3 rows", 3, 4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12"},
    {0, 1, "2 rows", 2, 6, "1 2 3 4 5 6 / 7 8 9 10 11 12"},
    {0, 2, "2 rows in the center", 4, 6, "0 0 0 0 0 0 / 1 2 3 4 5 6 / 7 8 9 10 11 12 / 0 0 0 0 0 0"},
    {0, 3, "2 rows at the top", 3, 6, "1 2 3 4 5 6 / 7 8 9 10 11 12 / 0 0 0 0 0 0"},
    {0, 4, "2 rows at the bottom", 3, 6, "0 0 0 0 0 0 / 1 2 3 4 5 6 / 7 8 9 10 11 12"},
    {0, 5, "top and bottom", 4, 6, "1 2 3 4 5 6 / 0 0 0 0 0 0 / 0 0 0 0 0 0 / 7 8 9 10 11 12"},
    {0, 6, "circular", 4, 4, "1 2 3 4 / 12 0 0 5 / 11 0 0 6 / 10 9 8 7"},
    {0, 7, "left and bottom", 6, 7,
     "1 0 0 0 0 0 0 / 2 0 0 0 0 0 0 / 3 0 0 0 0 0 0 / 4 0 0 0 0 0 0 / 5 0 0 0 0 0 0 / 6 7 8 9 10 11 12"},
    {0, 8, "top and right", 6, 7,
     "1 2 3 4 5 6 7 / 0 0 0 0 0 0 8 / 0 0 0 0 0 0 9 / 0 0 0 0 0 0 10 / 0 0 0 0 0 0 11 / 0 0 0 0 0 0 12"},
    {0, 9, "bottom and right", 6, 7,
     "0 0 0 0 0 0 12 / 0 0 0 0 0 0 11 / 0 0 0 0 0 0 10 / 0 0 0 0 0 0 9 / 0 0 0 0 0 0 8 / 1 2 3 4 5 6 7"},
    {0, 10, "left and top", 6, 7,
     "6 7 8 9 10 11 12 / 5 0 0 0 0 0 0 / 4 0 0 0 0 0 0 / 3 0 0 0 0 0 0 / 2 0 0 0 0 0 0 / 1 0 0 0 0 0 0"},
    {0, 11, "left and right", 6, 6,
     "1 0 0 0 0 7 / 2 0 0 0 0 8 / 3 0 0 0 0 9 / 4 0 0 0 0 10 / 5 0 0 0 0 11 / 6 0 0 0 0 12"},
    {1, 0, "3 rows", 4, 3, "1 2 3 / 4 5 6 / 7 8 9 / 10 11 12"},
    {1, 1, "2 rows", 6, 2, "1 2 / 3 4 / 5 6 / 7 8 / 9 10 / 11 12"},
    {1, 2, "2 rows in the center", 6, 4, "0 1 2 0 / 0 3 4 0 / 0 5 6 0 / 0 7 8 0 / 0 9 10 0 / 0 11 12 0"},
    {1, 3, "2 rows at the left", 6, 3, "1 2 0 / 3 4 0 / 5 6 0 / 7 8 0 / 9 10 0 / 11 12 0"},
    {1, 4, "2 rows at the right", 6, 3, "0 1 2 / 0 3 4 / 0 5 6 / 0 7 8 / 0 9 10 / 0 11 12"},
    {1, 5, "left and right", 6, 4, "1 0 0 2 / 3 0 0 4 / 5 0 0 6 / 7 0 0 8 / 9 0 0 10 / 11 0 0 12"},
    {1, 6, "circular", 4, 4, "1 2 3 4 / 12 0 0 5 / 11 0 0 6 / 10 9 8 7"},
    {1, 7, "left and bottom", 7, 6,
     "1 0 0 0 0 0 / 2 0 0 0 0 0 / 3 0 0 0 0 0 / 4 0 0 0 0 0 / 5 0 0 0 0 0 / 6 0 0 0 0 0 / 7 8 9 10 11 12"},
    {1, 8, "top and right", 7, 6,
     "1 2 3 4 5 6 / 0 0 0 0 0 7 / 0 0 0 0 0 8 / 0 0 0 0 0 9 / 0 0 0 0 0 10 / 0 0 0 0 0 11 / 0 0 0 0 0 12"},
    {1, 9, "bottom and right", 7, 6,
     "0 0 0 0 0 12 / 0 0 0 0 0 11 / 0 0 0 0 0 10 / 0 0 0 0 0 9 / 0 0 0 0 0 8 / 0 0 0 0 0 7 / 1 2 3 4 5 6"},
    {1, 10, "left and top", 7, 6,
     "7 8 9 10 11 12 / 6 0 0 0 0 0 / 5 0 0 0 0 0 / 4 0 0 0 0 0 / 3 0 0 0 0 0 / 2 0 0 0 0 0 / 1 0 0 0 0 0"},
    {1, 11, "top and bottom", 6, 6,
     "1 2 3 4 5 6 / 0 0 0 0 0 0 / 0 0 0 0 0 0 / 0 0 0 0 0 0 / 0 0 0 0 0 0 / 7 8 9 10 11 12"},
};

// Splits the rows at "/" and the cells at blanks, skipping empty parts so the blanks around "/"
// add no cells: "1 2 / 3 4" gives {{1, 2}, {3, 4}}.
QList<QList<int>> Cells(const QString& text)
{
    QList<QList<int>> rows;
    for (const QString& row : text.split(QLatin1Char('/'))) {
        QList<int> cells;
        for (const QString& cell : row.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            cells << cell.toInt();
        rows << cells;
    }
    return rows;
}

} // namespace

// Checks the layout grids against StyleTables and checks where the Year page draws the month
// names.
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
                // Index 0 counts the empty cells; 1 to 12 count the months.
                QList<int> seen(13, 0);
                for (int r = 1; r <= grid.rows; ++r)
                    for (int c = 1; c <= grid.cols; ++c) {
                        // LayoutMonthAt counts rows and columns from 1, grid.at from 0.
                        const int m = LayoutMonthAt(orientation, style, r, c);
                        QCOMPARE(m, grid.at(r - 1, c - 1));
                        QVERIFY(m >= 0 && m <= 12);
                        ++seen[m];
                    }
                for (int m = 1; m <= 12; ++m)
                    QVERIFY2(seen[m] == 1, qPrintable(QString("orientation %1 style %2 month %3").arg(orientation).arg(style).arg(m)));
                // Row 0 and one past the last row or column fall outside the grid and give 0.
                QCOMPARE(LayoutMonthAt(orientation, style, 0, 1), 0);
                QCOMPARE(LayoutMonthAt(orientation, style, grid.rows + 1, 1), 0);
                QCOMPARE(LayoutMonthAt(orientation, style, 1, grid.cols + 1), 0);
            }
        }
    }

    void everyStyleMatchesItsTable_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QString>("cells");  // row by row, "/" between rows
        for (const StyleTable& t : StyleTables)
            QTest::addRow("%s %d %s", t.orientation == 0 ? "landscape" : "portrait", t.style, t.name)
                << t.orientation << t.style << t.rows << t.cols << QString::fromLatin1(t.cells);
    }
    // Each style's grid size and the month of every cell, read from the
    // tables as the style list names them.
    void everyStyleMatchesItsTable()
    {
        QFETCH(int, orientation);
        QFETCH(int, style);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QString, cells);
        // Starts from 3 by 4, the size that styleOutOfRange shows is kept when the style is not
        // valid.
        int gridRows = 3, gridCols = 4;
        SetLayoutGrid(orientation, style, gridRows, gridCols);
        QCOMPARE(gridRows, rows);
        QCOMPARE(gridCols, cols);
        const QList<QList<int>> table = Cells(cells);
        // The table's own shape is checked first, so a mistake in StyleTables fails here instead
        // of indexing past a row.
        QCOMPARE(table.size(), rows);
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(table[r].size(), cols);
            for (int c = 0; c < cols; ++c)
                QCOMPARE(LayoutMonthAt(orientation, style, r + 1, c + 1), table[r][c]);
        }
    }

    // The Year page puts each month's block where its style's table says:
    // the month's name stands at the block's top-left corner, one block
    // column in and 5 pixels above.
    void yearPageDrawsEveryStyleByItsTable_data() { everyStyleMatchesItsTable_data(); }
    void yearPageDrawsEveryStyleByItsTable()
    {
        QFETCH(int, orientation);
        QFETCH(int, style);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QString, cells);
        PageWorld w(QDate(2026, 1, 1));
        for (int m = 1; m <= 12; ++m)
            w.texts.monthNames[size_t(m)] = QStringLiteral("Month%1").arg(m);
        w.settings.pageOrientation = orientation;
        (orientation == 0 ? w.settings.landscapeStyle : w.settings.portraitStyle) = style;
        const QSize size = orientation == 0 ? QSize(1000, 600) : QSize(600, 1000);
        const PageRecording page = RecordYearPage(w, size);
        // Each cell is the page divided by the grid less 5 pixels; for landscape style 0 at 1000
        // by 600 with 3 by 4 cells: ch = 600/3 - 5 = 195 and cw = 1000/4 - 5 = 245.
        const int ch = size.height() / rows - 5;
        const int cw = size.width() / cols - 5;
        QCOMPARE(w.geometry.gridRows, rows);
        QCOMPARE(w.geometry.gridCols, cols);
        QCOMPARE(w.geometry.cellHeight, ch);
        QCOMPARE(w.geometry.cellWidth, cw);
        QStringList expected;
        const QList<QList<int>> table = Cells(cells);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (const int m = table[r][c])
                    expected << PageRecording::Describe(QStringLiteral("Month%1").arg(m),
                                                        QPoint(c * cw + cw / 8, r * ch - 5), 2);
        // Sorted so that the order in which the page draws its months does not matter, provided
        // textsOfSize returns its list in the same sorted order.
        expected.sort();
        // Only texts of the month names' size are compared, min(ch, cw)/8, which is 24 for the 195
        // by 245 cells above.
        QCOMPARE(page.textsOfSize(std::min(ch, cw) / 8, {2}), expected);
    }

    void styleOutOfRange()
    {
        // Styles 12 and -1 lie outside 0 to 11: the grid size stays as it was, and no cell holds a
        // month.
        int rows = 3, cols = 4;
        SetLayoutGrid(0, 12, rows, cols);
        SetLayoutGrid(1, -1, rows, cols);
        QCOMPARE(rows, 3);
        QCOMPARE(cols, 4);
        QCOMPARE(LayoutMonthAt(0, 12, 1, 1), 0);
    }
};

ALMARIN_TEST_MAIN(TestLayouts, QGuiApplication)
#include "test_layouts.moc"
