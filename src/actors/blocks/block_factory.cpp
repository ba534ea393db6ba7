/*
 * Maps a description kind to its block class and builds each level block in a fixed order: rotate
 * it, assign its cell, then call Init at the cell's centre.
 */
#include "actors/blocks/block_factory.h"

#include "actors/blocks/cross_sprite_block.h"
#include "actors/blocks/floor_sprite_block.h"
#include "actors/blocks/gun_block.h"
#include "actors/blocks/hazard_block.h"
#include "actors/blocks/mesh_block.h"
#include "actors/blocks/mesh_sprite_block.h"
#include "actors/blocks/rising_block.h"
#include "actors/blocks/sliding_block.h"
#include "actors/blocks/slow_floor_block.h"
#include "core/grid.h"

namespace kollo2 {

std::unique_ptr<Block> MakeBlock(int kind, BlockWorld& world)
{
    // Kinds map one to one onto classes; negative or unknown kinds fall to the default.
    switch (kind) {
    case 0: return std::make_unique<MeshBlock>(world);
    case 1: return std::make_unique<MeshSpriteBlock>(world);
    case 2: return std::make_unique<SlidingBlock>(world);
    case 3: return std::make_unique<FloorSpriteBlock>(world);
    case 4: return std::make_unique<GunBlock>(world);
    case 5: return std::make_unique<RisingBlock>(world);
    case 6: return std::make_unique<HazardBlock>(world);
    case 7: return std::make_unique<SlowFloorBlock>(world);
    case 8: return std::make_unique<CrossSpriteBlock>(world);
    default: return std::make_unique<Block>(world);
    }
}

std::unique_ptr<Block> CreateBlock(BlockWorld& world, const BlockDescription& description, int row, int col)
{
    std::unique_ptr<Block> block = MakeBlock(description.kind, world);
    const Vector4& r = description.rotation;
    // Rotating before Init matters because AddMesh and GunBlock::Init copy the frame's axes, so a
    // later turn would not reach the meshes.
    block->frame.RotateAbout({r.x, r.y, r.z}, r.w);
    // Row and column are set before Init because GunBlock::ChooseAim reads them to find free
    // neighbours.
    block->row = row;
    block->col = col;
    // Place, called from Init, adds the description's offset to this centre.
    const Vector3 centre = CellCentre(row, col);
    block->Init(description, centre.x, centre.y, centre.z);
    return block;
}

bool IsWalkedOn(int kind) { return kind >= 5 && kind <= 8; }

} // namespace kollo2
