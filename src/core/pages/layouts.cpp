/*
 * Holds the grid of month blocks on the Year page for each orientation and layout style. Each
 * table has rows × cols cells, with 0 for an empty cell and 1..12 for a month. LayoutOf picks the
 * table, SetLayoutGrid copies its size into the caller's grid, and LayoutMonthAt returns the month
 * at a one-based row and column.
 */
#include "layouts.h"

namespace almarin {

namespace {

// Landscape styles.
const int L0[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// Same order as L0, but the Landscape table below shapes it as 2 × 6 instead of 3 × 4.
const int L1[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const int L2[] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0, 0};
const int L3[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0, 0};
const int L4[] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const int L5[] = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11, 12};
// In its 4 × 4 grid the months run clockwise around the edge: 1..4 along the top, 5..7 down the
// right, 8..10 back along the bottom, and 11 and 12 up the left.
const int L6[] = {1, 2, 3, 4, 12, 0, 0, 5, 11, 0, 0, 6, 10, 9, 8, 7};
// Laid out as six rows of seven: months 1..5 start the first five rows, and the last row holds
// 6..12.
const int L7[] = {1, 0, 0, 0, 0, 0, 0,  2, 0, 0, 0, 0, 0, 0,  3, 0, 0, 0, 0, 0, 0,
                  4, 0, 0, 0, 0, 0, 0,  5, 0, 0, 0, 0, 0, 0,  6, 7, 8, 9, 10, 11, 12};
const int L8[] = {1, 2, 3, 4, 5, 6, 7,  0, 0, 0, 0, 0, 0, 8,  0, 0, 0, 0, 0, 0, 9,
                  0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 12};
const int L9[] = {0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 10,
                  0, 0, 0, 0, 0, 0, 9,  0, 0, 0, 0, 0, 0, 8,  1, 2, 3, 4, 5, 6, 7};
const int L10[] = {6, 7, 8, 9, 10, 11, 12, 5, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0,
                   3, 0, 0, 0, 0, 0, 0,    2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
const int L11[] = {1, 0, 0, 0, 0, 7,  2, 0, 0, 0, 0, 8,  3, 0, 0, 0, 0, 9,
                   4, 0, 0, 0, 0, 10, 5, 0, 0, 0, 0, 11, 6, 0, 0, 0, 0, 12};

// Portrait styles.
const int P0[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const int P1[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const int P2[] = {0, 1, 2, 0, 0, 3, 4, 0, 0, 5, 6, 0, 0, 7, 8, 0, 0, 9, 10, 0, 0, 11, 12, 0};
const int P3[] = {1, 2, 0, 3, 4, 0, 5, 6, 0, 7, 8, 0, 9, 10, 0, 11, 12, 0};
const int P4[] = {0, 1, 2, 0, 3, 4, 0, 5, 6, 0, 7, 8, 0, 9, 10, 0, 11, 12};
const int P5[] = {1, 0, 0, 2, 3, 0, 0, 4, 5, 0, 0, 6, 7, 0, 0, 8, 9, 0, 0, 10, 11, 0, 0, 12};
const int P6[] = {1, 2, 3, 4, 12, 0, 0, 5, 11, 0, 0, 6, 10, 9, 8, 7};
const int P7[] = {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,
                  5, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11, 12};
const int P8[] = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 7,  0, 0, 0, 0, 0, 8,  0, 0, 0, 0, 0, 9,
                  0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 12};
const int P9[] = {0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 9,
                  0, 0, 0, 0, 0, 8,  0, 0, 0, 0, 0, 7,  1, 2, 3, 4, 5, 6};
const int P10[] = {7, 8, 9, 10, 11, 12, 6, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,
                   3, 0, 0, 0,  0,  0,  2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
const int P11[] = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11, 12};

// Each entry is {rows, cols, table} and is indexed by style. rows × cols matches the table's
// length, as in {6, 7, L7} for 42 cells.
const LayoutGrid Landscape[LayoutStyleCount] = {
    {3, 4, L0}, {2, 6, L1}, {4, 6, L2}, {3, 6, L3}, {3, 6, L4},  {4, 6, L5},
    {4, 4, L6}, {6, 7, L7}, {6, 7, L8}, {6, 7, L9}, {6, 7, L10}, {6, 6, L11},
};
const LayoutGrid Portrait[LayoutStyleCount] = {
    {4, 3, P0}, {6, 2, P1}, {6, 4, P2}, {6, 3, P3}, {6, 3, P4},  {6, 4, P5},
    {4, 4, P6}, {7, 6, P7}, {7, 6, P8}, {7, 6, P9}, {7, 6, P10}, {6, 6, P11},
};

} // namespace

LayoutGrid LayoutOf(int orientation, int style)
{
    // A style outside 0..LayoutStyleCount-1 gives an empty grid with 0 rows. SetLayoutGrid treats
    // this as no layout, and LayoutMonthAt answers 0 for every cell.
    if (style < 0 || style >= LayoutStyleCount)
        return {};
    // Orientation 0 is landscape; any other value takes the portrait table.
    return orientation == 0 ? Landscape[style] : Portrait[style];
}

void SetLayoutGrid(int orientation, int style, int& gridRows, int& gridCols)
{
    const LayoutGrid grid = LayoutOf(orientation, style);
    // An unknown style leaves the caller's rows and columns as they were.
    if (grid.rows == 0)
        return;
    gridRows = grid.rows;
    gridCols = grid.cols;
}

int LayoutMonthAt(int orientation, int style, int row, int col)
{
    const LayoutGrid grid = LayoutOf(orientation, style);
    // Rows and columns are one-based here. For example, landscape style 6 at row 2, column 1 reads
    // at(1, 0), which holds 12 in L6.
    if (row < 1 || col < 1 || row > grid.rows || col > grid.cols)
        return 0;
    return grid.at(row - 1, col - 1);
}

} // namespace almarin
