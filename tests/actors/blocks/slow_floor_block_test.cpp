/*
 * Tests the kind-7 slick floor, built through the block factory and cast down to SlowFloorBlock.
 * Each test moves the hero or monsters by hand, setting their previous and current positions, then
 * calls Update. A mover on the slick's cell is pulled back by half of its last step. Whenever the
 * half-second timer runs out, a runner on the cell throws up a spray into the world's effect list.
 * Rebuild swaps the flat, depth-less effect for a depth-tested one.
 */
#include "actors/blocks/slow_floor_block.h"

#include <gtest/gtest.h>

#include "actors/blocks/block_factory.h"
#include "fake_block_world.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
std::unique_ptr<SlowFloorBlock> MakeSlick(FakeBlockWorld& world, int row, int col)
{
    auto d = Description(7);
    d->textureName = "oil";
    d->textureCount = 4;
    std::unique_ptr<Block> block = CreateBlock(world, *d, row, col);
    // Ownership passes out of the factory's Block pointer. The downcast holds only because kind 7
    // yields a SlowFloorBlock, which the tests below depend on.
    return std::unique_ptr<SlowFloorBlock>(static_cast<SlowFloorBlock*>(block.release()));
}

// One step of a runner at 260 units a second along z.
void RunStep(AnimatedModel& body, float dt)
{
    // Recording the previous position first gives Update the step it halves. At 0.05 s that step
    // is 260 × 0.05 = 13 units.
    body.motion.previousPosition = body.motion.position;
    body.motion.position.z += 260.0f * dt;
}
} // namespace

TEST(SlowFloorBlock, LiesFlatOnItsCellAndSpraysEveryHalfSecond)
{
    FakeBlockWorld world;
    auto slick = MakeSlick(world, 6, 8);
    EXPECT_EQ(slick->row, 6);
    EXPECT_EQ(slick->col, 8);
    EXPECT_EQ(slick->timer, 0.5f);
    EXPECT_EQ(slick->period, 0.5f);
    EXPECT_TRUE(slick->meshes.empty());
    ASSERT_EQ(slick->effects.size(), 1u);
    // The spray effect's first axis points straight up, so it lies flat on the floor.
    ExpectNear(slick->effects[0].motion.firstAxis, {0, 1, 0}, 1e-3f);
    EXPECT_FALSE(slick->effects[0].depth);
    slick->Rebuild();
    ASSERT_EQ(slick->effects.size(), 1u);
    EXPECT_TRUE(slick->effects[0].depth);
}

TEST(SlowFloorBlock, HalvesTheHerosSpeedOnItsCellOnly)
{
    FakeBlockWorld world;
    auto slick = MakeSlick(world, 6, 8);
    world.hero.sequenceName = "idle1";
    world.hero.motion.position = {420, 0, 560};
    world.heroCell = {6, 8};
    // Ten 13-unit steps, each halved to 6.5 on the slick, add 65 in all.
    for (int i = 0; i < 10; ++i) {
        RunStep(world.hero, 0.05f);
        slick->Update(0.05f);
    }
    // 130 units a second instead of 260.
    EXPECT_NEAR(world.hero.motion.position.z, 560.0f + 65.0f, 1e-3f);

    // One column over, the slick leaves the step at its full 13.
    world.heroCell = {6, 9};
    const float before = world.hero.motion.position.z;
    RunStep(world.hero, 0.05f);
    slick->Update(0.05f);
    EXPECT_NEAR(world.hero.motion.position.z, before + 13.0f, 1e-3f);
    EXPECT_TRUE(world.effectList.empty()); // standing still is no running
}

TEST(SlowFloorBlock, ARunningHeroThrowsUpASprayOnEverySprayTick)
{
    FakeBlockWorld world;
    auto slick = MakeSlick(world, 6, 8);
    world.hero.sequenceName = "run1";
    world.heroCell = {6, 8};
    int sprayTicks = 0;
    for (int i = 0; i < 20; ++i) { // steps of 0.125: the timer runs 0.375, .25, .125, 0, then below 0
        // Position and previous position are set equal every time, so there is no step to halve
        // and each spray lands at the same spot, 20 above the hero.
        world.hero.motion.position = world.hero.motion.previousPosition = {420, 0, 560};
        slick->Update(0.125f);
        // A spray tick shows as the timer reset to its period. Starting at 0.5 and losing 0.125 an
        // update, it reaches 0 on the fourth update and passes below on the fifth, so 20 updates
        // give 4 ticks.
        sprayTicks += slick->timer == slick->period ? 1 : 0;
        EXPECT_EQ(world.effectList.size(), static_cast<size_t>(sprayTicks)) << "update " << i;
    }
    EXPECT_EQ(sprayTicks, 4);
    const SpriteEffect& spray = world.effectList[0];
    ExpectNear(spray.motion.position, {420, 20, 560}, 1e-3f);
    EXPECT_EQ(spray.halfWidth, 90.0f);
    EXPECT_EQ(spray.halfHeight, 90.0f);
    ASSERT_EQ(spray.frameNames.size(), 6u);
    // The six frame names are built from the description's texture name, and each frame also gets
    // a loaded sprite texture slot.
    EXPECT_EQ(spray.frameNames[5], "oil_spray_0005.tga");
    EXPECT_NE(world.textures.sprite.Slot(spray.frameSlots[5]), nullptr);
    EXPECT_EQ(spray.repeatsLeft, 1);
    EXPECT_TRUE(spray.depth);
    ExpectNear(spray.motion.linearDirection, Normalize({0.2f, 1.0f, 0.3f}), 1e-3f);
    EXPECT_EQ(spray.motion.linearDamping, 0.01f);
}

TEST(SlowFloorBlock, SlowsMonstersOnItsCellAndSpraysSmallerForThem)
{
    FakeBlockWorld world;
    auto slick = MakeSlick(world, 6, 8);
    AnimatedModel& onSlick = world.AddMonster({6, 8});
    AnimatedModel& elsewhere = world.AddMonster({6, 9});
    for (AnimatedModel* m : {&onSlick, &elsewhere}) {
        m->sequenceName = "run1";
        m->motion.previousPosition = {420, 0, 560};
        m->motion.position = {420, 0, 580};
    }
    // After a 0.05 s update the timer is below zero, so this single update both slows the movers
    // and sprays.
    slick->timer = 0.01f; // the next update is a spray tick
    slick->Update(0.05f);
    // The monster on the cell moved 20 and keeps only 10 of it, while the one a column over keeps
    // all of its step. Only the first sprays, with a half-width of 50 against the hero's 90.
    ExpectNear(onSlick.motion.position, {420, 0, 570}, 1e-3f);
    ExpectNear(elsewhere.motion.position, {420, 0, 580}, 1e-3f);
    ASSERT_EQ(world.effectList.size(), 1u);
    EXPECT_EQ(world.effectList[0].halfWidth, 50.0f);
    ExpectNear(world.effectList[0].motion.position, {420, 20, 570}, 1e-3f);
}
