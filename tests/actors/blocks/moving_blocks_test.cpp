// Kinds 2 and 5: the sliding slab and the rising spikes, and the hurt rule
// the spikes share with the fire grate.
#include <gtest/gtest.h>

#include <functional>

#include "actors/blocks/block_factory.h"
#include "actors/hero/player_character.h"
#include "fake_block_world.h"
#include "support/vector_expect.h"

using namespace kollo2;

TEST(SlidingBlock, TheSlabShuttlesAlongTheBaseSideAxisAndTheBaseStays)
{
    FakeBlockWorld world;
    auto d = Description(2, "slide1.x");
    // The description says 0, yet the block is expected to come out breakable, so kind 2 sets this
    // value itself.
    d->breakable = 0;
    std::unique_ptr<Block> block = CreateBlock(world, *d, 2, 2);
    ASSERT_EQ(block->meshes.size(), 2u);
    EXPECT_EQ(block->breakable, 1);
    XMesh& slab = block->meshes[0];
    const XMesh& base = block->meshes[1];
    EXPECT_EQ(slab.name, "slide1.x");
    EXPECT_EQ(base.name, "slide2.x");
    // The slab's second motion axis follows the block frame's third axis, so it slides along the
    // base's side, which for this frame is x.
    ExpectNear(slab.motion.secondAxis, block->frame.thirdAxis, 1e-3f);
    EXPECT_EQ(slab.countdowns[BlockLiftCycle].period, 3.0f);
    EXPECT_GE(slab.countdowns[BlockLiftCycle].repeats, Countdown::Endless);

    const Vector3 home = block->frame.position;
    std::vector<float> offsets;
    // Twelve quarter-second updates cover the 3 s cycle once. Each one records the slab's x offset
    // from home and checks that the base and the slab's height stay put.
    for (int i = 0; i < 12; ++i) {
        block->Update(0.25f);
        offsets.push_back(slab.motion.position.x - home.x);
        ExpectNear(base.motion.position, home, 1e-3f);
        EXPECT_NEAR(slab.motion.position.y, home.y, 1e-3f);
    }
    // Countdown 2.75 down to 0, then round again: at rest, out towards 40 and
    // back. A countdown of exactly 1 is neither going out nor coming back.
    const std::vector<float> expected = {0, 0, 0, 0, 10, 20, 30, 0, 30, 20, 10, 0};
    // The distances fit 40 × (2 − countdown) on the way out and 40 × countdown on the way back.
    // For example, 1.75 gives 10 and 0.75 gives 30, so the slab travels 40 each way.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(offsets[i], expected[i], 1e-3f) << "update " << i;
}

TEST(RisingBlock, StartsAtARandomPointOfItsCycleAndRisesOutOfTheFloor)
{
    FakeBlockWorld world;
    world.randomAnswers = {50};
    auto d = Description(5, "rising1.x");
    std::unique_ptr<Block> block = CreateBlock(world, *d, 3, 3);
    ASSERT_EQ(world.randomRanges.size(), 1u);
    // The start point is drawn once from 0 to 299, and an answer of 50 gives a starting countdown
    // of 0.5 in the 3 s cycle.
    EXPECT_EQ(world.randomRanges[0], std::make_pair(0, 299));
    const Countdown& cycle = block->meshes[0].countdowns[BlockLiftCycle];
    EXPECT_FLOAT_EQ(cycle.value, 0.5f);
    EXPECT_EQ(cycle.period, 3.0f);

    const XMesh& spikes = block->meshes[0];
    std::vector<float> heights;
    for (int i = 0; i < 8; ++i) {
        block->Update(0.25f);
        heights.push_back(spikes.motion.position.y);
    }
    // 0.25, then restarted at 3: at rest until below 2, then rising.
    const std::vector<float> expected = {10, 0, 0, 0, 0, 0, 10, 20};
    // The same distances as the slab, but on y: a countdown of 0.25 gives 10, 1.75 gives 10 and
    // 1.5 gives 20.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(heights[i], expected[i], 1e-3f) << "update " << i;
}

TEST(RisingBlock, HurtsTheHeroOnItsCellWhileHighUnlessItIsGuarded)
{
    struct Case {
        const char* name;
        float countdown; // spikes' countdown after the update
        std::function<void(FakeBlockWorld&)> arrange;
        bool hurts;
    };
    // By that rule the countdowns give heights of 30 (1.25), 22 (0.55), 10 (1.75) and 18 (0.45),
    // either side of 20. The remaining cases stay at 30 and change one condition on the hero or
    // the level.
    const std::vector<Case> cases = {
        {"high", 1.25f, [](FakeBlockWorld&) {}, true},
        {"just above 20", 0.55f, [](FakeBlockWorld&) {}, true},
        {"low", 1.75f, [](FakeBlockWorld&) {}, false},
        {"falling low", 0.45f, [](FakeBlockWorld&) {}, false},
        {"next cell", 1.25f, [](FakeBlockWorld& w) { w.heroCell = {3, 4}; }, false},
        {"dead", 1.25f, [](FakeBlockWorld& w) { w.heroHealth = 0; }, false},
        {"guard running", 1.25f, [](FakeBlockWorld& w) { w.hero.countdowns[PlayerCharacter::ReturnGuard].value = 0.1f; }, false},
        {"guard repeats left", 1.25f, [](FakeBlockWorld& w) { w.hero.countdowns[PlayerCharacter::ReturnGuard].repeats = 3; }, false},
        {"level complete", 1.25f, [](FakeBlockWorld& w) { w.levelCompleteDelay.period = 4.0f; }, false},
        {"in pain", 1.25f, [](FakeBlockWorld& w) { w.hero.sequenceName = "pain1"; }, false},
    };
    for (const Case& c : cases) {
        FakeBlockWorld world;
        world.heroCell = {3, 3};
        world.hero.sequenceName = "run1";
        std::unique_ptr<Block> block = CreateBlock(world, *Description(5, "rising1.x"), 3, 3);
        c.arrange(world);
        // Setting the countdown 0.05 above the case's value makes the 0.05 s update land on it
        // exactly, so the hurt check sees the intended height.
        block->meshes[0].countdowns[BlockLiftCycle].value = c.countdown + 0.05f;
        const int health = world.heroHealth;
        block->Update(0.05f);
        // A hurt raises the world's hurt flag and takes 10 health. Every guarded or out-of-reach
        // case must leave both untouched.
        EXPECT_EQ(world.hurtFlag, c.hurts ? 1 : 0) << c.name;
        EXPECT_EQ(world.heroHealth, health - (c.hurts ? 10 : 0)) << c.name;
    }
}
