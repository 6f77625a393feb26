#pragma once
// The year page's layout styles: twelve grids for landscape pages and twelve
// for portrait pages, each cell holding a month 1..12 or 0 (no month).

namespace almarin {

inline constexpr int LayoutStyleCount = 12;

struct LayoutGrid {
    int rows = 0;
    int cols = 0;
    const int* cells = nullptr;  // rows * cols, row by row

    int at(int row, int col) const { return cells[row * cols + col]; }  // 0-based
};

// The grid of a style; orientation 0 is landscape, any other value portrait.
// Nothing (rows 0) for a style outside 0..11.
LayoutGrid LayoutOf(int orientation, int style);

// Sets rows and columns from the style's table; a style outside 0..11 leaves
// them unchanged.
void SetLayoutGrid(int orientation, int style, int& gridRows, int& gridCols);

// The month at a 1-based grid position; 0 for an empty cell, a position
// outside the grid or a style outside 0..11.
int LayoutMonthAt(int orientation, int style, int row, int col);

} // namespace almarin
