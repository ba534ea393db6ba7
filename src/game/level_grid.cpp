/*
 * Builds the per-level map file paths and reads a map's integers into a cell grid. ReadGrid
 * reports how many cells it filled and leaves the rest untouched. ReadLevelGrid turns only a file
 * that cannot be read at all into a fatal error.
 */
#include "game/level_grid.h"

#include <sstream>

#include "platform/data_file.h"
#include "platform/fatal_error.h"

namespace kollo2 {

std::string LevelMapPath(const std::string& gameFolder, int levelNumber)
{
    return gameFolder + "/cfg/map" + std::to_string(levelNumber) + ".txt";
}

std::string LevelBlockFilePath(const std::string& gameFolder, int levelNumber)
{
    return gameFolder + "/cfg/map" + std::to_string(levelNumber) + "_block.txt";
}

std::optional<int> ReadGrid(const std::string& path, CellGrid& grid, std::string& reason)
{
    std::string text;
    if (!ReadDataText(path, text, reason))
        return std::nullopt;
    std::istringstream file(text);
    int count = 0;
    // Cell n goes to row n / 30 and column n % 30. For example, the 31st number read, with count
    // 30, lands in row 1, column 0.
    for (; count < GridSize * GridSize; ++count) {
        int32_t code;
        // A failed read would store 0: keep the old value instead.
        if (!(file >> code))
            break;
        grid[static_cast<size_t>(count / GridSize)][static_cast<size_t>(count % GridSize)] = code;
    }
    // The count can be less than 900, or even 0, when the numbers run out early.
    return count;
}

void ReadLevelGrid(const std::string& path, CellGrid& grid)
{
    std::string reason;
    // The optional tests as false only when no value is returned. A short map, even one of 0
    // cells, therefore passes without error.
    if (!ReadGrid(path, grid, reason))
        FatalDataError(path, "the level map cannot be read: " + reason);
}

} // namespace kollo2
