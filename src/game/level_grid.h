#pragma once
// The level map: 30 by 30 cell codes read from "cfg/mapN.txt" (what each code
// stands for is in core/map_codes.h).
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

} // namespace kollo2
