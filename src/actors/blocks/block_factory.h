#pragma once
// Makes the runtime block for a catalogue description.
#include <memory>

#include "actors/blocks/block.h"

namespace kollo2 {

// The block class of a description kind 0..8; any other kind gets the plain
// Block, which shows nothing and keeps its cell.
std::unique_ptr<Block> MakeBlock(int kind, BlockWorld& world);

// One block of the level on cell (row, col): made for the description's kind,
// turned once by its rotation, told its cell and set up at the cell's centre.
std::unique_ptr<Block> CreateBlock(BlockWorld& world, const BlockDescription& description, int row, int col);

// Kinds 5 to 8 are walked on: level start frees their cells in LevelGrid.
// Kinds 0 to 4 keep their cells taken.
bool IsWalkedOn(int kind);

} // namespace kollo2
