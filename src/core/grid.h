#pragma once
#include <array>
#include <cstdint>

#include "core/vector3.h"

namespace kollo2 {

// The level is 30 by 30 cells of 70 units; cell (row, column) is centred at
// x = 70 row, z = 70 column.
constexpr int GridSize = 30;
constexpr float CellSize = 70.0f;

// Indexed [row][column]; row i runs along x, column j along z.
using CellGrid = std::array<std::array<int32_t, GridSize>, GridSize>;

struct GridCell {
    int row = 0;
    int column = 0;
    constexpr bool operator==(const GridCell&) const = default;
};

// Truncate, then round up when the remainder passes half a cell.
constexpr int CellIndex(float coordinate)
{
    int index = static_cast<int>(coordinate / CellSize);
    float remainder = coordinate - static_cast<float>(index) * CellSize;
    return remainder > CellSize / 2.0f ? index + 1 : index;
}

constexpr GridCell CellOf(const Vector3& position) { return {CellIndex(position.x), CellIndex(position.z)}; }

constexpr Vector3 CellCentre(int row, int column, float y = 0.0f)
{
    return {CellSize * static_cast<float>(row), y, CellSize * static_cast<float>(column)};
}

constexpr bool InsideGrid(int row, int column)
{
    return row >= 0 && row < GridSize && column >= 0 && column < GridSize;
}

} // namespace kollo2
