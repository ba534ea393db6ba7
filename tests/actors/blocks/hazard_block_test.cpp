/*
 * Checks the hazard block made from kind 6: a grate with one flame sprite that starts at a random
 * point of its cycle. It shows its flame and hurts a hero on its cell only late in each cycle. It
 * patrols at a speed set by its travel code and turns back at walls and at the grid edge.
 * MakeHazard passes the travel code as kindType and the cycle length as maxTime.
 */
#include "actors/blocks/hazard_block.h"

#include <gtest/gtest.h>

#include "actors/blocks/block_factory.h"
#include "fake_block_world.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
std::unique_ptr<HazardBlock> MakeHazard(FakeBlockWorld& world, int travelCode, float cycleTime, int row, int col,
                                        Vector3 offset = {})
{
    auto d = Description(6, "hazard1.x");
    d->textureName = "fire";
    d->kindType = travelCode;
    d->maxTime = cycleTime;
    d->offset = offset;
    std::unique_ptr<Block> block = CreateBlock(world, *d, row, col);
    // The cast holds only because kind 6 makes a HazardBlock.
    return std::unique_ptr<HazardBlock>(static_cast<HazardBlock*>(block.release()));
}
} // namespace

TEST(HazardBlock, StartsAtARandomMillisecondOfItsCycleWithAFlatFlameAboveTheGrate)
{
    FakeBlockWorld world;
    world.randomAnswers = {1234};
    auto grate = MakeHazard(world, 0, 6.0f, 4, 7);
    ASSERT_EQ(world.randomRanges.size(), 1u);
    // A 6 s cycle gives a draw over 0 to 5999 milliseconds, so the answer 1234 becomes a timer of
    // 1.234 s.
    EXPECT_EQ(world.randomRanges[0], std::make_pair(0, 5999));
    EXPECT_FLOAT_EQ(grate->timer, 1.234f);
    EXPECT_EQ(grate->cycleTime, 6.0f);
    EXPECT_EQ(grate->row, 4);
    EXPECT_EQ(grate->col, 7);
    ASSERT_EQ(grate->meshes.size(), 1u);
    ASSERT_EQ(grate->effects.size(), 1u);
    const SpriteEffect& flame = grate->effects[0];
    // The flame floats 15 above the grate: row 4 gives 280 on x and column 7 gives 490 on z.
    ExpectNear(flame.motion.position, {280.0f, 15.0f, 490.0f}, 1e-3f);
    ExpectNear(flame.motion.firstAxis, {0.0f, 1.0f, 0.0f}, 1e-3f);
    EXPECT_EQ(flame.frameNames[0], "fire0.tga");
    // Depth testing is off until Rebuild, which turns it on and keeps the flame where it was.
    EXPECT_FALSE(flame.depth);

    grate->Rebuild();
    ASSERT_EQ(grate->effects.size(), 1u);
    EXPECT_TRUE(grate->effects[0].depth);
    ExpectNear(grate->effects[0].motion.position, {280.0f, 15.0f, 490.0f}, 1e-3f);
}

TEST(HazardBlock, ACycleShorterThanAMillisecondStartsAtItsBeginning)
{
    FakeBlockWorld world;
    // Under one millisecond there is nothing to draw over, so no random draw happens and the timer
    // starts at 0.
    auto grate = MakeHazard(world, 0, 0.0005f, 4, 7);
    EXPECT_TRUE(world.randomRanges.empty());
    EXPECT_EQ(grate->timer, 0.0f);
}

TEST(HazardBlock, TravelCodeGivesThePatrolVelocity)
{
    const std::vector<std::pair<int, Vector3>> cases = {
        {0, {}}, {1, {50, 0, 0}}, {2, {-50, 0, 0}}, {3, {0, 0, 50}}, {4, {0, 0, -50}}, {5, {}}, {-1, {}},
    };
    for (const auto& [code, velocity] : cases) {
        FakeBlockWorld world;
        auto grate = MakeHazard(world, code, 4.0f, 10, 10);
        EXPECT_EQ(grate->velocity, velocity) << "code " << code;
        grate->Update(0.05f);
        ExpectNear(grate->frame.position, Vector3{700, 0, 700} + velocity * 0.05f, 1e-3f);
    }
}

TEST(HazardBlock, BurnsAndHurtsDuringTheLastThirdOfEveryCycle)
{
    FakeBlockWorld world;
    world.heroCell = {4, 7};
    world.heroHealth = 100000;
    // Answer 0 starts the timer at the beginning of the cycle.
    world.randomAnswers = {0};
    auto grate = MakeHazard(world, 0, 6.0f, 4, 7);
    int hurtUpdates = 0;
    int shownUpdates = 0;
    for (int i = 0; i < 48; ++i) { // two cycles of 0.25 s steps
        // The flag is cleared every step so it shows only whether this update hurt.
        world.hurtFlag = 0;
        const int frameBefore = grate->effects[0].currentFrame;
        const bool wasShown = grate->effects[0].visible;
        grate->Update(0.25f);
        // The flame shows while the timer is at most 2 and hurts only while it is below 2. In 0.25
        // s steps that gives 8 shown and 7 hurting updates per 6 s cycle.
        const bool shown = grate->timer <= 2.0f;
        EXPECT_EQ(grate->effects[0].visible, shown) << "timer " << grate->timer;
        EXPECT_EQ(world.hurtFlag == 1, grate->timer < 2.0f) << "timer " << grate->timer;
        if (!wasShown) { // a hidden flame does not animate
            EXPECT_EQ(grate->effects[0].currentFrame, frameBefore);
        }
        hurtUpdates += world.hurtFlag;
        shownUpdates += shown ? 1 : 0;
    }
    // Timer 1.75 .. 0.25 hurts; 2.0 shows the flame without hurting yet.
    EXPECT_EQ(hurtUpdates, 14);
    EXPECT_EQ(shownUpdates, 16);
}

TEST(HazardBlock, TurnsBackInTheUpdateAfterItEnteredAWallCellAndCarriesMeshAndFlame)
{
    FakeBlockWorld world;
    world.grid[5][7] = 1;
    world.grid[5][3] = 1;
    // Walls at columns 3 and 7 of row 5; the grate starts at column 5, z = 350, moving +z at 2.5 a
    // step.
    auto grate = MakeHazard(world, 3, 4.0f, 5, 5);
    // 43 steps of 2.5 from z = 350 reach 457.5, just inside cell 7.
    for (int i = 0; i < 43; ++i)
        grate->Update(0.05f);
    EXPECT_FLOAT_EQ(grate->frame.position.z, 457.5f);
    EXPECT_EQ(grate->velocity, (Vector3{0, 0, 50}));

    grate->Update(0.05f);
    EXPECT_EQ(grate->velocity, (Vector3{0, 0, -50}));
    // Cells are centred on multiples of 70, so 457.5 lies past cell 7's boundary at 455, and 452.5
    // is back in cell 6.
    EXPECT_FLOAT_EQ(grate->frame.position.z, 452.5f);
    EXPECT_EQ(grate->col, 6);
    ExpectNear(grate->meshes[0].motion.position, grate->frame.position, 1e-3f);
    ExpectNear(grate->effects[0].motion.position, grate->frame.position + Vector3{0, 15, 0}, 1e-3f);

    // It keeps patrolling between the two walls.
    for (int i = 0; i < 400; ++i) {
        grate->Update(0.05f);
        // The bounds are the inner edges of the walls, 245 and 455, with two steps of slack.
        EXPECT_GT(grate->frame.position.z, 3 * 70 + 35 - 2 * 2.5f);
        EXPECT_LT(grate->frame.position.z, 7 * 70 - 35 + 2 * 2.5f);
        EXPECT_EQ(grate->frame.position.x, 350.0f);
    }
}

TEST(HazardBlock, TheGridEdgeTurnsItBackLikeAWall)
{
    FakeBlockWorld world;
    auto grate = MakeHazard(world, 3, 4.0f, 5, 28);
    for (int i = 0; i < 200; ++i) {
        grate->Update(0.05f);
        // The bound is the far edge of column 29, 2065, plus two steps of slack.
        EXPECT_LT(grate->frame.position.z, 30 * 70 - 35 + 2 * 2.5f);
    }
    EXPECT_EQ(grate->velocity, (Vector3{0, 0, -50}));
}

TEST(HazardBlock, AGrateStandingInATakenCellWaitsForTimeToMoveAndNeverHangs)
{
    FakeBlockWorld world;
    // The whole of row 5 is taken, the grate's own cell included.
    for (int col = 0; col < GridSize; ++col)
        world.grid[5][col] = 1;
    auto grate = MakeHazard(world, 3, 4.0f, 5, 5);
    // A zero step leaves the grate where it stands.
    grate->Update(0.0f);
    EXPECT_EQ(grate->frame.position, (Vector3{350, 0, 350}));
    // Boxed in on the whole row: the walk back ends after the grid's length.
    grate->Update(0.05f);
    EXPECT_EQ(grate->velocity, (Vector3{0, 0, -50}));
    // The walk back is bounded by one grid length plus two steps of slack.
    EXPECT_GE(grate->frame.position.z, 350.0f - GridSize * CellSize - 2 * 2.5f);
}
