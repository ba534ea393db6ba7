#include "game/block_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kollo2 {

namespace {
// A block standing on the floor reaches down to within this of its top...
constexpr float FloorContact = 5.0f;
// ...and rises at least this far above it: a flat tile lying on the floor
// would fight it for the same depth.
constexpr float StandingHeight = 10.0f;

struct Box {
    Vector3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 high{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                 -std::numeric_limits<float>::max()};
    bool Empty() const { return low.x > high.x; }
    void Add(const Vector3& p)
    {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
};

void AddMesh(const XMesh& mesh, Box& box)
{
    if (!mesh.mesh)
        return;
    const Matrix4 world = MeshWorldMatrix(mesh);
    for (const MeshVertex& v : mesh.mesh->geometry.vertices)
        box.Add(world.TransformCoord({v.x, v.y, v.z}));
}
} // namespace

float MeshTop(const XMesh& mesh)
{
    Box box;
    AddMesh(mesh, box);
    return box.Empty() ? 0.0f : box.high.y;
}

BlockBound MeasureBlock(const Block& block, float floorTop)
{
    BlockBound bound;
    Box box;
    for (const XMesh& mesh : block.meshes)
        AddMesh(mesh, box);
    if (!block.models.empty() || box.Empty())
        return bound;
    bound.bounded = true;
    bound.centre = (box.low + box.high) * 0.5f;
    // Spikes rise and slabs slide out by the lift height from where they stood.
    bound.radius = (box.high - box.low).Length() * 0.5f + BlockLiftHeight;
    bound.standsOnFloor = box.low.y <= floorTop + FloorContact && box.high.y >= floorTop + StandingHeight;
    return bound;
}

BlockBounds MeasureBlocks(std::span<const std::unique_ptr<Block>> blocks, float floorTop)
{
    BlockBounds bounds;
    for (const std::unique_ptr<Block>& block : blocks)
        bounds[block.get()] = MeasureBlock(*block, floorTop);
    return bounds;
}

} // namespace kollo2
