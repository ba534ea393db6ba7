/*
 * Checks the gun block made from kind 4: its post and gun models, its fire period by level, and
 * aiming at a random free neighbour. It also covers turning toward that aim, the aim checks that
 * fire a projectile or pick a new lane, and drawing. Random numbers come from the world's scripted
 * answers, and randomRanges records every range asked for, so the tests can count the draws and
 * check their bounds.
 */
#include "actors/blocks/gun_block.h"

#include <gtest/gtest.h>

#include <cmath>

#include "actors/blocks/block_factory.h"
#include "fake_block_world.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
std::unique_ptr<GunBlock> MakeGun(FakeBlockWorld& world, int row, int col)
{
    std::unique_ptr<Block> block = CreateBlock(world, *Description(4), row, col);
    // The cast is sound only because kind 4 makes a GunBlock, as the factory test checks.
    return std::unique_ptr<GunBlock>(static_cast<GunBlock*>(block.release()));
}

float AngleBetween(const Vector3& a, const Vector3& b)
{
    // Clamping keeps rounding from pushing the dot product just past ±1, where acos returns NaN.
    return std::acos(std::clamp(Dot(Normalize(a), Normalize(b)), -1.0f, 1.0f));
}
} // namespace

TEST(GunBlock, FirePeriodShortensWithTheLevel)
{
    // Two levels pin the period: about 0.42 s at level 1 and exactly 0.25 s at level 8.
    EXPECT_NEAR(GunFirePeriod(1), 0.5f / std::pow(2.0f, 0.25f), 1e-6f);
    EXPECT_NEAR(GunFirePeriod(1), 0.42f, 0.001f);
    EXPECT_NEAR(GunFirePeriod(8), 0.25f, 1e-6f);
}

TEST(GunBlock, StandsAGunOnAPostAndAimsAtARandomFreeNeighbour)
{
    FakeBlockWorld world;
    world.levelNumber = 8;
    // With the cell one row above taken, three neighbours remain, so the draw is over 0 to 2 and
    // answer 1 picks the second, down.
    world.grid[9][10] = 1; // the cell above: not a candidate
    world.randomAnswers = {1};
    auto gun = MakeGun(world, 10, 10);
    ASSERT_EQ(gun->models.size(), 2u);
    EXPECT_EQ(gun->models[0]->modelName, "gun_post1.mdl");
    EXPECT_EQ(gun->models[1]->modelName, "gun1.mdl");
    // Cell (10, 10) gives 700 on both x and z; the post and the gun stand at the same place.
    ExpectNear(gun->models[0]->motion.position, {700, -20, 700}, 1e-3f);
    ExpectNear(gun->Gun().motion.position, {700, -20, 700}, 1e-3f);
    EXPECT_EQ(gun->Gun().motion.firstAxis, gun->frame.firstAxis);
    EXPECT_FLOAT_EQ(gun->firePeriod, 0.25f);
    EXPECT_FLOAT_EQ(gun->Gun().countdowns[GunBlock::AimCheck].period, 0.25f);
    // The aim check counts down in periods of the fire period, with 6 repeats.
    EXPECT_EQ(gun->Gun().countdowns[GunBlock::AimCheck].repeats, 6);
    // Candidates in order: right (0, 0, 1), down (1, 0, 0), left (0, 0, -1).
    ASSERT_EQ(world.randomRanges.size(), 1u);
    EXPECT_EQ(world.randomRanges[0], std::make_pair(0, 2));
    EXPECT_EQ(gun->aim, (Vector3{1, 0, 0}));
}

TEST(GunBlock, TurnsTowardItsAimAtTwoRadiansASecondAndThenHoldsIt)
{
    FakeBlockWorld world;
    world.randomAnswers = {3}; // left: (0, 0, -1), right behind the gun
    auto gun = MakeGun(world, 10, 10);
    ASSERT_EQ(gun->aim, (Vector3{0, 0, -1}));
    for (int i = 0; i < 10; ++i)
        gun->Update(0.05f);
    // After 10 updates of 0.05 s at 2 rad/s, the gun has turned 1 radian of the π that separates
    // it from the aim.
    EXPECT_NEAR(AngleBetween(gun->aim, gun->Gun().motion.firstAxis), std::acos(-1.0f) - 1.0f, 0.03f);
    for (int i = 0; i < 25; ++i)
        gun->Update(0.05f);
    // By 1.75 s, more than the π/2 s a half turn takes, the gun has reached its aim and holds it
    // with its up axis kept upright.
    ExpectNear(gun->Gun().motion.firstAxis, gun->aim, 1e-3f);
    ExpectNear(gun->Gun().motion.secondAxis, {0, 1, 0}, 0.02f);
}

TEST(GunBlock, ChecksItsAimWhenTheCountdownRunsOutAndFiresOnAOneInFive)
{
    FakeBlockWorld world;
    world.randomAnswers = {2, 1}; // aim down (1, 0, 0); the first check fires
    auto gun = MakeGun(world, 10, 10);
    float t = 0.0f;
    // Seven periods (the start plus six repeats) pass before the first check,
    // each restarted in the update after it ran out: 9 updates of 0.05 s.
    while (world.gunProjectiles.empty() && t < 5.0f) {
        gun->Update(0.05f);
        t += 0.05f;
    }
    ASSERT_EQ(world.gunProjectiles.size(), 1u);
    // A level-1 period of about 0.42 s takes 9 updates of 0.05 s to run out, so the shot comes at
    // 7 × 9 × 0.05 = 3.15 s.
    EXPECT_NEAR(t, 7 * 9 * 0.05f, 0.01f);
    ASSERT_EQ(world.randomRanges.size(), 2u);
    // The second draw, over 0 to 4, is the one-in-five chance of a shot; the scripted 1 fires.
    EXPECT_EQ(world.randomRanges[1], std::make_pair(0, 4));
    EXPECT_EQ(gun->Gun().sequenceName, "shoot1");
    EXPECT_EQ(gun->Gun().countdowns[GunBlock::AimCheck].repeats, 2);

    const SpriteEffect& ball = world.gunProjectiles[0];
    // The ball starts 40 units along (1, 1.6, 0) from the gun, ahead along the aim and above.
    ExpectNear(ball.motion.position, Vector3{700, -20, 700} + Vector3{1.0f, 1.6f, 0.0f} * 40.0f, 0.01f);
    ExpectNear(ball.motion.firstAxis, {1, 0, 0}, 0.01f);
    EXPECT_EQ(ball.motion.flightSpeed, 400.0f);
    EXPECT_EQ(ball.frameNames, std::vector<std::string>{"fire_ball.tga"});
    EXPECT_NE(world.textures.sprite.Slot(ball.frameSlots[0]), nullptr);
    EXPECT_EQ(ball.halfWidth, 10.0f);
    EXPECT_EQ(ball.colorRate[3], 100.0f);
    EXPECT_EQ(ball.repeatsLeft, 100);
    EXPECT_EQ(ball.destinationBlend, Blend::One);
    EXPECT_TRUE(ball.depth);

    // The shot plays out and the gun goes back to idling.
    for (int i = 0; i < 60; ++i)
        gun->Update(0.05f);
    EXPECT_EQ(gun->Gun().sequenceName, "idle1");
}

TEST(GunBlock, WithoutAShotASecondDrawMayPickANewLane)
{
    FakeBlockWorld world;
    // Aim right; at the first check no shot (3), a new lane (1), down (2).
    world.randomAnswers = {1, 3, 1, 2};
    auto gun = MakeGun(world, 10, 10);
    EXPECT_EQ(gun->aim, (Vector3{0, 0, 1}));
    for (int i = 0; i < 70; ++i)
        gun->Update(0.05f);
    EXPECT_TRUE(world.gunProjectiles.empty());
    EXPECT_EQ(gun->aim, (Vector3{1, 0, 0}));
    ASSERT_GE(world.randomRanges.size(), 4u);
    // With all four neighbours free, the new lane is drawn over 0 to 3.
    EXPECT_EQ(world.randomRanges[3], std::make_pair(0, 3));
}

TEST(GunBlock, AGunWalledInOnAllSidesNeverTurnsOrFires)
{
    FakeBlockWorld world;
    // With all four neighbours taken there is no candidate, so no draw is ever made and the aim
    // stays zero.
    world.grid[9][10] = world.grid[11][10] = world.grid[10][9] = world.grid[10][11] = 1;
    auto gun = MakeGun(world, 10, 10);
    gun->Update(0.05f); // stands up straight (towards (1, 100, 1)) once
    const Vector3 facing = gun->Gun().motion.firstAxis;
    for (int i = 0; i < 200; ++i)
        gun->Update(0.05f);
    EXPECT_EQ(gun->aim, Vector3{});
    ExpectNear(gun->Gun().motion.firstAxis, facing, 1e-3f);
    EXPECT_TRUE(world.gunProjectiles.empty());
    EXPECT_TRUE(world.randomRanges.empty());
}

TEST(GunBlock, DrawsPostAndGunWhereTheyStand)
{
    FakeBlockWorld world;
    auto gun = MakeGun(world, 10, 10);
    gun->DrawMeshes(world.device);
    ASSERT_FALSE(world.device.draws.empty());
    // The translation row of the first draw's world matrix is where the post stands.
    const Matrix4& placed = world.device.draws[0].state.world;
    EXPECT_FLOAT_EQ(placed.m[3][0], 700.0f);
    EXPECT_FLOAT_EQ(placed.m[3][1], -20.0f);
    EXPECT_FLOAT_EQ(placed.m[3][2], 700.0f);
}
