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
    for (; count < GridSize * GridSize; ++count) {
        int32_t code;
        // A failed read would store 0: keep the old value instead.
        if (!(file >> code))
            break;
        grid[static_cast<size_t>(count / GridSize)][static_cast<size_t>(count % GridSize)] = code;
    }
    return count;
}

void ReadLevelGrid(const std::string& path, CellGrid& grid)
{
    std::string reason;
    if (!ReadGrid(path, grid, reason))
        FatalDataError(path, "the level map cannot be read: " + reason);
}

CellContent CellContentOf(int32_t code)
{
    if (code == 0)
        return CellContent::Empty;
    if ((code >= 1 && code <= 98) || (code >= 501 && code <= 598))
        return CellContent::Block;
    if (code == 99)
        return CellContent::HeroStart;
    if (code >= 101 && code <= 199)
        return CellContent::Monster;
    if (code >= 201 && code <= 299)
        return CellContent::Flyer;
    if (code >= 301 && code <= 399)
        return CellContent::FuelContainer;
    return CellContent::Nothing;
}

} // namespace kollo2
