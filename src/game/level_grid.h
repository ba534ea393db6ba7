#pragma once
// The level map: 30 by 30 cell codes read from "cfg/mapN.txt", and what each
// code stands for.
#include <cstdint>
#include <optional>
#include <string>

#include "core/grid.h"

namespace kollo2 {

std::string LevelMapPath(const std::string& gameFolder, int levelNumber);       // folder/cfg/mapN.txt
std::string LevelBlockFilePath(const std::string& gameFolder, int levelNumber); // folder/cfg/mapN_block.txt

// Reads up to 900 integers in row order, separated by any white space. An
// unreadable number or the end of the file stops the reading, and the cells
// not reached keep what they held (the previous level's codes). Returns how
// many cells were read, or nothing with the reason when the file cannot be read.
std::optional<int> ReadGrid(const std::string& path, CellGrid& grid, std::string& reason);
// The same for level start: a map that cannot be read is a fatal data error.
void ReadLevelGrid(const std::string& path, CellGrid& grid);

enum class CellContent {
    Empty,         // 0
    Block,         // 1..98 the level's own blocks, 501..598 the advanced blocks
    HeroStart,     // 99
    Monster,       // 101..199
    Flyer,         // 201..299
    FuelContainer, // 301..399
    Nothing,       // any other code
};

CellContent CellContentOf(int32_t code);

} // namespace kollo2
