/*
 * Checks SphereInView and BlocksToDraw, which cull blocks against the view and order them for
 * drawing. ViewProjection is one fixed eye at the origin looking along +z. SphereInView is tried
 * on spheres inside and around that volume. The fixture gives BlocksToDraw blocks whose bounds it
 * writes itself: radius 20, centred on the block, with chosen bounded and standing flags. The
 * tests fix how the three shortcut flags change culling and order, how the floor groups split, and
 * what happens with no bounds.
 */
#include "game/block_order.h"

#include <gtest/gtest.h>

#include <numbers>

#include "actors/blocks/fake_block_world.h"

using namespace kollo2;

namespace {
// The eye at the origin looking along +z, as the game projects: near 10, far 8000.
Matrix4 ViewProjection()
{
    // Field of view 45° with a 4:3 aspect: at z 900 the right edge is about 497 from the axis.
    return Matrix4::LookAtLH({0, 0, 0}, {0, 0, 1}, {0, 1, 0}) *
           Matrix4::PerspectiveFovLH(std::numbers::pi_v<float> / 4, 4.0f / 3.0f, 10.0f, 8000.0f);
}

struct SphereCase {
    const char* where;
    Vector3 centre;
    float radius;
    bool inView;
};

TEST(SphereInView, KeepsWhatReachesIntoTheViewVolume)
{
    // Each sphere is judged by whether it reaches the volume: -100 with radius 150 reaches z 50,
    // 9000 with radius 1500 reaches 7500 (inside 8000), and 5 with radius 2 spans only 3 to 7
    // (before 10).
    const SphereCase cases[] = {
        {"ahead", {0, 0, 100}, 1, true},
        {"behind the eye", {0, 0, -100}, 1, false},
        {"behind, reaching past the eye", {0, 0, -100}, 150, true},
        {"far off to the right", {1000, 0, 100}, 10, false},
        {"off to the right, touching the edge", {530, 0, 900}, 60, true},
        {"below the view", {0, -1000, 100}, 10, false},
        {"above the view", {0, 1000, 100}, 10, false},
        {"before the near plane", {0, 0, 5}, 2, false},
        {"beyond the far plane", {0, 0, 9000}, 10, false},
        {"beyond the far plane, reaching in", {0, 0, 9000}, 1500, true},
    };
    for (const SphereCase& c : cases)
        EXPECT_EQ(SphereInView(ViewProjection(), c.centre, c.radius), c.inView) << c.where;
}

class BlockOrderTest : public testing::Test {
protected:
    Block& Add(const Vector3& at, bool bounded, bool standing)
    {
        Block& block = *blocks.emplace_back(std::make_unique<Block>(world));
        block.frame.position = at;
        // The sphere is centred on the block's own position with radius 20, so the tests choose
        // the distances directly.
        bounds[&block] = {at, 20.0f, bounded, standing};
        return block;
    }
    std::vector<Block*> Draw(SceneShortcuts shortcuts, BlockGroup group = BlockGroup::All)
    {
        return BlocksToDraw(blocks, &bounds, ViewProjection(), {0, 0, 0}, shortcuts, group);
    }

    FakeBlockWorld world;
    std::vector<std::unique_ptr<Block>> blocks;
    BlockBounds bounds;
};

TEST_F(BlockOrderTest, DropsBlocksOutOfViewAndDrawsTheNearestFirst)
{
    Block& far = Add({0, 0, 900}, true, true);
    Add({0, 0, -400}, true, true); // behind the eye
    Block& near = Add({30, 0, 200}, true, false);
    Block& unbounded = Add({0, 0, -600}, false, false); // behind, but nothing says how big it is
    Block& middle = Add({-40, 0, 500}, true, true);

    // With all flags on, the block behind is dropped, the unbounded one is kept, and the rest go
    // nearest first by distance: 202, 502, 600, 900. With the second flag off the same blocks stay
    // in list order. With all off none is dropped.
    EXPECT_EQ(Draw({true, true, true}), (std::vector<Block*>{&near, &middle, &unbounded, &far}));
    EXPECT_EQ(Draw({true, false, true}), (std::vector<Block*>{&far, &near, &unbounded, &middle}));
    EXPECT_EQ(Draw({false, false, false}).size(), blocks.size());
}

TEST_F(BlockOrderTest, SplitsTheBlocksStandingOnTheFloorFromTheRest)
{
    Block& standing = Add({0, 0, 300}, true, true);
    Block& floating = Add({0, 0, 200}, true, false);
    Block& unbounded = Add({0, 0, 100}, false, true); // its sphere is no measure: it waits for the floor

    const SceneShortcuts shortcuts{true, true, true};
    EXPECT_EQ(Draw(shortcuts, BlockGroup::StandingOnFloor), (std::vector<Block*>{&standing}));
    // The unbounded block goes with the rest although its standing flag is set, and the group is
    // still ordered nearest first (100, then 200).
    EXPECT_EQ(Draw(shortcuts, BlockGroup::NotStandingOnFloor), (std::vector<Block*>{&unbounded, &floating}));
}

TEST_F(BlockOrderTest, WithoutBoundsEveryBlockIsDrawnInListOrder)
{
    Block& first = Add({0, 0, -400}, true, true);
    Block& second = Add({0, 0, 100}, true, true);
    // With no bounds, All keeps list order and drops nothing, even the block behind the eye, and
    // no block counts as standing.
    EXPECT_EQ(BlocksToDraw(blocks, nullptr, ViewProjection(), {0, 0, 0}, {true, false, true}, BlockGroup::All),
              (std::vector<Block*>{&first, &second}));
    EXPECT_TRUE(
        BlocksToDraw(blocks, nullptr, ViewProjection(), {0, 0, 0}, {true, true, true}, BlockGroup::StandingOnFloor)
            .empty());
}
} // namespace
