/*
 * Walks four arms out from the bomb's cell and records each hit cell in a square of marks centred
 * on the bomb, so a cell reached by several arms is listed once.
 */
#include "game/blast_cross.h"

#include <algorithm>

namespace kollo2 {

namespace {
constexpr int kFirstInnerLine = 1;
constexpr int kLastInnerLine = GridSize - 2;
} // namespace

std::vector<GridCell> BlastCross(const CellGrid& grid, int bombRow, int bombCol, int range)
{
    const int side = 2 * range + 1;
    std::vector<bool> marks(static_cast<size_t>(side * side), false);
    auto mark = [&](int row, int col) {
        // Range 2 gives side 5; with the bomb at (10, 10), cell (12, 10) lands at index 4 * 5 + 2
        // = 22.
        marks[static_cast<size_t>((row - bombRow + range) * side + (col - bombCol + range))] = true;
    };
    // One arm: false once it has to stop.
    auto reach = [&](int row, int col) {
        int32_t v = grid[row][col];
        if (v == 1)
            return false;
        mark(row, col);
        // Codes 0 and below let the blast pass on; any larger code is hit and ends the arm.
        return v < 1;
    };
    const int rowLow = std::max(kFirstInnerLine, bombRow - range);
    const int rowHigh = std::min(kLastInnerLine, bombRow + range);
    const int colLow = std::max(kFirstInnerLine, bombCol - range);
    const int colHigh = std::min(kLastInnerLine, bombCol + range);
    // Each arm's first step is the bomb's own cell, which is marked at most once however many arms
    // reach it.
    for (int row = bombRow; row <= rowHigh && reach(row, bombCol); ++row) {}
    for (int row = bombRow; row >= rowLow && reach(row, bombCol); --row) {}
    for (int col = bombCol; col <= colHigh && reach(bombRow, col); ++col) {}
    for (int col = bombCol; col >= colLow && reach(bombRow, col); --col) {}

    std::vector<GridCell> cells;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            if (marks[static_cast<size_t>(i * side + j)])
                cells.push_back({bombRow - range + i, bombCol - range + j});
    return cells;
}

} // namespace kollo2
