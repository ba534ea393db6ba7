/*
 * Checks MeasureBlocks, which gives each block a bounding sphere and a floor flag, and MeshTop.
 * BoxMesh builds an eight-corner box, and the fixture's Add puts one such box into a new block at
 * a position and a uniform scale. MeasureBlocks, given the floor's top, returns bounds looked up
 * by the block's address. The tests fix the sphere's centre and radius, which heights count as
 * standing on the floor, and that blocks with no mesh or with an animated model get no sphere.
 */
#include "game/block_bounds.h"

#include <gtest/gtest.h>

#include "actors/blocks/fake_block_world.h"

using namespace kollo2;

namespace {
// A box mesh from low to high, in its own units.
std::shared_ptr<const LoadedMesh> BoxMesh(const Vector3& low, const Vector3& high)
{
    auto mesh = std::make_shared<LoadedMesh>();
    // Bit 0 of the corner picks x, bit 1 picks y and bit 2 picks z: corner 5 (binary 101) is high
    // x, low y, high z.
    for (int corner = 0; corner < 8; ++corner)
        mesh->geometry.vertices.push_back({corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                           corner & 4 ? high.z : low.z, 0, 1, 0, 0, 0});
    return mesh;
}

class BlockBoundsTest : public testing::Test {
protected:
    // The floor's top, passed to MeasureBlocks; block heights in the cases are measured from it.
    static constexpr float FloorTop = -30.0f;

    // A block whose one mesh is the box, placed at the position and scaled.
    Block& Add(const Vector3& low, const Vector3& high, const Vector3& at = {}, float scale = 1.0f)
    {
        // Each block is held by unique_ptr, so its address, used as the key in the bounds, stays
        // fixed as the vector grows.
        Block& block = *blocks.emplace_back(std::make_unique<Block>(world));
        XMesh& mesh = block.meshes.emplace_back();
        mesh.mesh = BoxMesh(low, high);
        mesh.motion.position = at;
        mesh.scale = {scale, scale, scale};
        return block;
    }

    FakeBlockWorld world;
    std::vector<std::unique_ptr<Block>> blocks;
};

TEST_F(BlockBoundsTest, TheSphereHoldsTheMeshWhereItStandsAndHowFarItMoves)
{
    const Block& crate = Add({-10, 0, -10}, {10, 20, 10}, {700, FloorTop, 350}, 2.0f);
    // The box scaled by 2 spans 40 on each axis and rises from the floor's top to 40 above it, so
    // its centre is 20 up. Half its diagonal is 20√3, about 34.64.
    const BlockBound bound = MeasureBlocks(blocks, FloorTop).at(&crate);
    ASSERT_TRUE(bound.bounded);
    EXPECT_NEAR(bound.centre.x, 700, 1e-3);
    EXPECT_NEAR(bound.centre.y, FloorTop + 20, 1e-3);
    EXPECT_NEAR(bound.centre.z, 350, 1e-3);
    // Half the box's diagonal (40 by 40 by 40 once scaled), and the lift.
    EXPECT_NEAR(bound.radius, 20 * std::sqrt(3.0f) + BlockLiftHeight, 1e-3);
}

struct StandingCase {
    const char* what;
    float bottom, top; // above the floor's top
    bool standing;
};

// Each case clears the list and measures one box. Bottoms at 0 or -20 with tops of 60 or 80 stand;
// a top only 2 up does not, and neither does a bottom 30 up.
TEST_F(BlockBoundsTest, OnlyBlocksRisingFromTheFloorStandOnIt)
{
    const StandingCase cases[] = {
        {"a wall on the floor", 0, 60, true},
        {"a pillar sunk into the floor", -20, 80, true},
        {"a flat tile lying on the floor", 0, 2, false},
        {"a slab hanging above the floor", 30, 60, false},
    };
    for (const StandingCase& c : cases) {
        blocks.clear();
        const Block& block = Add({0, FloorTop + c.bottom, 0}, {70, FloorTop + c.top, 70});
        EXPECT_EQ(MeasureBlocks(blocks, FloorTop).at(&block).standsOnFloor, c.standing) << c.what;
    }
}

TEST_F(BlockBoundsTest, BlocksWithoutMeshesOrWithModelsHaveNoSphere)
{
    // An empty block and a box with an animated model: neither gets a sphere, and the animated one
    // is not standing either.
    const Block& empty = *blocks.emplace_back(std::make_unique<Block>(world));
    Block& animated = Add({0, 0, 0}, {70, 70, 70});
    animated.models.push_back(std::make_unique<AnimatedModel>());
    const BlockBounds bounds = MeasureBlocks(blocks, FloorTop);
    EXPECT_FALSE(bounds.at(&empty).bounded);
    EXPECT_FALSE(bounds.at(&animated).bounded);
    EXPECT_FALSE(bounds.at(&animated).standsOnFloor);
}

TEST(MeshTop, IsTheHighestPointWhereTheMeshStands)
{
    XMesh floor;
    floor.mesh = BoxMesh({-100, -1, -100}, {100, 0.5f, 100});
    floor.motion.position = {1020, -30, 1010};
    floor.scale = {10, 2, 11};
    // The box top 0.5, scaled by 2, is 1, and the position's -30 lifts it to -29; x and z play no
    // part.
    EXPECT_NEAR(MeshTop(floor), -29.0f, 1e-4);
}
} // namespace
