#include "game/level_grid.h"

#include <fstream>

namespace kollo2 {

std::string LevelMapPath(const std::string& gameFolder, int levelNumber)
{
    return gameFolder + "/cfg/map" + std::to_string(levelNumber) + ".txt";
}

std::string LevelBlockFilePath(const std::string& gameFolder, int levelNumber)
{
    return gameFolder + "/cfg/map" + std::to_string(levelNumber) + "_block.txt";
}

int ReadGrid(const std::string& path, CellGrid& grid)
{
    std::ifstream file(path);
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
