#pragma once
// The cells a blast reaches: a cross along the lanes from the bomb's cell.
#include <vector>

#include "core/grid.h"

namespace kollo2 {

// Marked cells in row-then-column order. Each arm starts at the bomb's cell
// and runs at most range cells, never into row or column 0 or 29; it stops
// short of a cell holding 1 (unbreakable) and stops inside any other block.
std::vector<GridCell> BlastCross(const CellGrid& grid, int bombRow, int bombCol, int range);

} // namespace kollo2
