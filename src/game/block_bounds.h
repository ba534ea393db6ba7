#pragma once
// Where each block of the level can ever be seen: a sphere round its meshes
// as they stand, widened by how far a block lifts or slides, and whether it
// stands on the floor (so that drawn first, it hides the floor under it).
// Measured once at level start; blocks are only ever removed afterwards.
#include <memory>
#include <span>
#include <unordered_map>

#include "actors/blocks/block.h"

namespace kollo2 {

struct BlockBound {
    Vector3 centre;
    float radius = 0.0f;
    bool bounded = false;     // false: animated models, no sphere fits; never culled
    bool standsOnFloor = false; // reaches down to the floor's top and rises well above it
};

using BlockBounds = std::unordered_map<const Block*, BlockBound>;

// floorTop: the y of the floor's upper face.
BlockBounds MeasureBlocks(std::span<const std::unique_ptr<Block>> blocks, float floorTop);

// The highest y of a mesh where it stands (its top face, for the floor).
float MeshTop(const XMesh& mesh);

} // namespace kollo2
