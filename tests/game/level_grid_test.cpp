/*
 * ReadGrid reads whitespace-separated integers from a text file into a CellGrid in row order,
 * returning how many it stored or nullopt with a reason when the file can't be opened. A short or
 * broken map leaves later cells as they were, so the tests pre-fill grids with a marker value to
 * see which cells were written. ReadLevelGrid ends the process with a message when a map can't be
 * read. LevelMapPath and LevelBlockFilePath build numbered paths under the game folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/level_grid.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// It writes the text and returns the full path as a string for ReadGrid.
std::string WriteMap(const TempFolder& folder, const std::string& name, const std::string& text)
{
    WriteText(folder / name, text);
    return (folder / name).string();
}

// Code of cell (i, j) in the test maps: distinct, and 99 at row 3, column 7.
int32_t CodeAt(int i, int j) { return i == 3 && j == 7 ? 99 : i * 1000 + j; }

// The marker value shows which cells a read left alone.
CellGrid Filled(int32_t value)
{
    CellGrid grid;
    for (auto& row : grid)
        row.fill(value);
    return grid;
}

TEST(ReadGrid, LineBreaksAndSpacingDoNotMatter)
{
    TempFolder folder;
    std::string reason;
    std::ostringstream lines, oneLine;
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            lines << CodeAt(i, j) << (j + 1 < GridSize ? " " : "\n");
            // The one-line form puts spaces, carriage returns and newlines before even columns and
            // a tab before odd ones, with no break at row ends.
            oneLine << (j % 2 ? "\t" : "  \r\n ") << CodeAt(i, j);
        }
    }
    // Different markers, so equal grids prove that all 900 cells were written.
    CellGrid fromLines = Filled(-5), fromOneLine = Filled(-6);
    EXPECT_EQ(ReadGrid(WriteMap(folder, "lines.txt", lines.str()), fromLines, reason), 900);
    EXPECT_EQ(ReadGrid(WriteMap(folder, "one_line.txt", oneLine.str()), fromOneLine, reason), 900);
    EXPECT_EQ(fromLines, fromOneLine);
    EXPECT_EQ(fromLines[3][7], 99);
    EXPECT_EQ(fromLines[29][0], 29000);
    EXPECT_EQ(fromLines[0][29], 29);
}

TEST(ReadGrid, AShortMapKeepsThePreviousValuesBeyondItsEnd)
{
    TempFolder folder;
    std::string reason;
    std::ostringstream text;
    // The 35 numbers 0 to -34 fill row 0 (30 cells) and row 1, columns 0 to 4. So [1][4] is -34
    // and [1][5] keeps the marker.
    for (int n = 0; n < 35; ++n)
        text << -n << ' ';
    CellGrid grid = Filled(7);
    EXPECT_EQ(ReadGrid(WriteMap(folder, "short.txt", text.str()), grid, reason), 35);
    EXPECT_EQ(grid[0][0], 0);
    EXPECT_EQ(grid[1][4], -34);
    EXPECT_EQ(grid[1][5], 7);
    EXPECT_EQ(grid[29][29], 7);
}

TEST(ReadGrid, AnUnreadableNumberStopsTheReading)
{
    TempFolder folder;
    std::string reason;
    CellGrid grid = Filled(7);
    // "+1" reads as 1. The "x" stops reading after two numbers, and nothing after it is stored.
    EXPECT_EQ(ReadGrid(WriteMap(folder, "bad.txt", "+1 2 x 4\n"), grid, reason), 2);
    EXPECT_EQ(grid[0][0], 1);
    EXPECT_EQ(grid[0][1], 2);
    EXPECT_EQ(grid[0][2], 7); // not the 0 a failed read would leave
    EXPECT_EQ(grid[0][3], 7);
}

TEST(ReadGrid, AMissingFileIsNotReadAndChangesNothing)
{
    TempFolder folder;
    std::string reason;
    CellGrid grid = Filled(42);
    EXPECT_EQ(ReadGrid((folder / "no_such_map.txt").string(), grid, reason), std::nullopt);
    // The reason carries the system's error text.
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_EQ(grid, Filled(42));
}

// A level whose map is gone would replay the previous level's grid: the game
// ends instead, naming the map.
TEST(ReadLevelGrid, AMapThatCannotBeReadEndsTheGameNamingIt)
{
    // Message boxes are kept from showing, so the exit below runs unattended.
    SetMessageBoxesShown(false);
    TempFolder folder;
    CellGrid grid = Filled(42);
    const std::string missing = (folder / "map3.txt").string();
    // EXPECT_EXIT runs the call in a child process and matches the message on stderr as a regular
    // expression, hence the escaped dots.
    EXPECT_EXIT(ReadLevelGrid(missing, grid), testing::ExitedWithCode(1),
                "map3\\.txt: the level map cannot be read: No such file or directory");
    // A directory with the map's name opens to a different reason than a missing file.
    std::filesystem::create_directory(folder / "map4.txt");
    EXPECT_EXIT(ReadLevelGrid((folder / "map4.txt").string(), grid), testing::ExitedWithCode(1),
                "map4\\.txt: the level map cannot be read: not a regular file");
}

TEST(LevelFiles, PathsAreNumberedUnderTheGameFolder)
{
    // Map N lives at folder/cfg/mapN.txt, and its block file at folder/cfg/mapN_block.txt.
    EXPECT_EQ(LevelMapPath("/games/kollo", 12), "/games/kollo/cfg/map12.txt");
    EXPECT_EQ(LevelBlockFilePath(".", 1), "./cfg/map1_block.txt");
}
} // namespace
