/*
 * Checks BlastCross, which lists the cells a bomb's blast marks, given a grid of block codes, the
 * bomb's cell and a range. Cross builds a grid that is open everywhere, writes the listed blocks'
 * codes into it and calls BlastCross. The expected lists are sorted by row and then column, with
 * the bomb's cell once. The cases fix the limits: arms stop short of row 0 and go no further than
 * row or column 28. A wall (code 1) stops an arm unmarked, while any other nonzero code is marked
 * and then stops the arm.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/blast_cross.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
struct Block {
    int row, col;
    int32_t code;
};

// The value-initialised grid is all zeros, and only the given cells get a code.
std::vector<GridCell> Cross(int row, int col, int range, const std::vector<Block>& blocks = {})
{
    CellGrid grid{}; // open everywhere, the border too: the limits alone keep the blast in
    for (const Block& b : blocks)
        grid[b.row][b.col] = b.code;
    return BlastCross(grid, row, col, range);
}

// Cells from firstCol to lastCol inclusive: Line(27, 23, 28) gives six cells.
std::vector<GridCell> Line(int row, int firstCol, int lastCol)
{
    std::vector<GridCell> cells;
    for (int col = firstCol; col <= lastCol; ++col)
        cells.push_back({row, col});
    return cells;
}
} // namespace

// Two cells along each of four arms, plus the bomb's cell, make 9.
TEST(BlastCross, RangeTwoInTheOpenMarksNineCellsInRowThenColumnOrder)
{
    const std::vector<GridCell> expected = {{3, 5}, {4, 5}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {6, 5}, {7, 5}};
    EXPECT_EQ(Cross(5, 5, 2), expected);
}

TEST(BlastCross, NeverReachesTheOuterRowsAndColumns)
{
    const std::vector<GridCell> nearTop = {{1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {2, 10}, {3, 10}};
    EXPECT_EQ(Cross(1, 10, 2), nearTop);
    // Up arm rows 23 to 26, then row 27 from column 23 to 28, then only row 28 below: the right
    // and down arms end at 28 although range 4 would reach 31.
    std::vector<GridCell> corner = {{23, 27}, {24, 27}, {25, 27}, {26, 27}};
    for (const GridCell& cell : Line(27, 23, 28))
        corner.push_back(cell);
    corner.push_back({28, 27});
    EXPECT_EQ(Cross(27, 27, 4), corner);
}

TEST(BlastCross, AWallStopsAnArmUnmarkedAndAnyOtherBlockIsMarkedAndStopsIt)
{
    struct Case {
        const char* name;
        std::vector<Block> blocks;
        // Filtering keeps the bomb's cell, which is the first marked cell of row 5 here.
        std::vector<GridCell> right; // the marked cells of row 5 from column 5 on
    };
    const std::vector<Case> cases = {
        {"wall beside the bomb", {{5, 6, 1}}, {{5, 5}}},
        {"crate beside the bomb", {{5, 6, 2}}, {{5, 5}, {5, 6}}},
        {"advanced block two away", {{5, 7, 501}}, {{5, 5}, {5, 6}, {5, 7}}},
        {"wall beyond a crate", {{5, 6, 3}, {5, 7, 1}}, {{5, 5}, {5, 6}}},
        {"free up to the range", {}, {{5, 5}, {5, 6}, {5, 7}}},
    };
    for (const Case& c : cases) {
        std::vector<GridCell> rowFive;
        for (const GridCell& cell : Cross(5, 5, 2, c.blocks))
            if (cell.row == 5 && cell.column >= 5)
                rowFive.push_back(cell);
        EXPECT_EQ(rowFive, c.right) << c.name;
    }
}

TEST(BlastCross, ABombInsideAWallCellStillMarksItsOwnCellOnlyWhenItIsNotAWall)
{
    // The bomb's own cell is the first cell of every arm.
    EXPECT_TRUE(Cross(5, 5, 2, {{5, 5, 1}}).empty());
    // With a wall in the bomb's cell nothing is marked at all, so each arm stops at its first
    // cell. With a crate there, that cell alone is marked.
    EXPECT_EQ(Cross(5, 5, 2, {{5, 5, 2}}), (std::vector<GridCell>{{5, 5}}));
}
