// The fire balls of guns and flyers in flight.
#include "actors/monsters/projectiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_monster_world.h"
#include "render/effect_catalogue.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// Places a fire ball at `at` and aims its first axis at the point one heading beyond it, so each
// update moves it along heading at `speed` units a second; a speed of 0 leaves it in place.
SpriteEffect FireBall(FakeMonsterWorld& world, const Vector3& at, const Vector3& heading, float speed)
{
    SpriteEffect ball = CreateSprite(world.device, world.textures.sprite, FireBallParams(at));
    ball.motion.TurnToward(ball.motion.firstAxis, at + heading);
    ball.motion.flightSpeed = speed;
    return ball;
}

// What keeps the hero from harm, one at a time.
struct Guard {
    const char* what;
    // The case tables below fill these flags by position after the name, so their order here
    // decides which guard each case sets: the sixth flag is levelDone, the seventh timeOver.
    bool god = false, returnGuard = false, dying = false, down = false;
    bool levelDone = false, timeOver = false, gameOver = false;
};

// Turns each set flag into the world state that stands for it; each countdown is started long
// enough to outlast the single 0.05 or 0.1 second update a case makes, and down means health 0.
void Apply(const Guard& g, FakeMonsterWorld& world)
{
    world.god = g.god;
    if (g.returnGuard)
        world.hero.countdowns[PlayerCharacter::ReturnGuard].Start(0.2f, 10);
    if (g.dying)
        world.hero.countdowns[PlayerCharacter::Dying].Start(5.0f, 0);
    if (g.down)
        world.heroHealth = 0;
    if (g.levelDone)
        world.levelCompleteDelay.Start(4.0f, 0);
    if (g.timeOver)
        world.timeOverDelay.Start(5.0f, 0);
    if (g.gameOver)
        world.gameOverDelay.Start(4.0f, 0);
}

// Points almost straight down, with a small sideways part.
const Vector3 kDown{0.001f, -1.0f, 0.0f};
} // namespace

TEST(GunProjectiles, FlyAlongTheirAxisAndBurstInABlockCell)
{
    FakeMonsterWorld world;
    world.PlaceHero(20, 20);
    // The block is grid[11][10], beside the ball's starting cell (10, 10).
    world.grid[11][10] = 5;
    std::vector<SpriteEffect> balls = {FireBall(world, CellCentre(10, 10, 40.0f), {1, 0, 0}, 400.0f)};
    // At 400 units a second for 0.05 seconds the ball moves 20 units, from x 700 to 720, still
    // short of the block.
    UpdateGunProjectiles(balls, 0.05f, world);
    ASSERT_EQ(balls.size(), 1u);
    ExpectNear(balls[0].motion.position, {720, 40, 700});
    // The second step brings the ball to x 740, inside the block cell, so it is removed and a
    // burst is added where it stopped.
    UpdateGunProjectiles(balls, 0.05f, world);
    EXPECT_TRUE(balls.empty());
    ASSERT_EQ(world.effectList.size(), 1u);
    const SpriteEffect& burst = world.effectList[0];
    EXPECT_EQ(burst.frameNames.size(), 16u);
    EXPECT_EQ(burst.frameNames[0], "me_0.jpg");
    EXPECT_EQ(burst.halfWidth, 45.0f);
    ExpectNear(burst.motion.position, {740, 40, 700});
    // The hero, at cell (20, 20), is far out of reach, so bursting on a wall hurts no one.
    EXPECT_TRUE(world.hurts.empty());
}

TEST(GunProjectiles, OfTwoOnBlocksOnlyTheLaterGoesInOneFrame)
{
    FakeMonsterWorld world;
    world.PlaceHero(20, 20);
    world.grid[3][3] = world.grid[4][4] = 1;
    // With speed 0, each ball stays on its own block cell.
    std::vector<SpriteEffect> balls = {FireBall(world, CellCentre(3, 3, 40.0f), {1, 0, 0}, 0.0f),
                                       FireBall(world, CellCentre(4, 4, 40.0f), {1, 0, 0}, 0.0f)};
    // One update removes only the later ball in the list; the earlier one at (3, 3) survives until
    // the next update removes it too, giving two bursts in all.
    UpdateGunProjectiles(balls, 0.05f, world);
    ASSERT_EQ(balls.size(), 1u);
    ExpectNear(balls[0].motion.position, CellCentre(3, 3, 40.0f));
    UpdateGunProjectiles(balls, 0.05f, world);
    EXPECT_TRUE(balls.empty());
    EXPECT_EQ(world.effectList.size(), 2u);
}

TEST(GunProjectiles, OneLeavingTheGridBurstsAsOnAWall)
{
    FakeMonsterWorld world;
    world.PlaceHero(20, 20);
    std::vector<SpriteEffect> balls = {FireBall(world, {10.0f, 40.0f, 700.0f}, {-1, 0, 0}, 400.0f)};
    UpdateGunProjectiles(balls, 0.25f, world); // to x -90: row -1
    EXPECT_TRUE(balls.empty());
    // Leaving the grid gives the same single burst as hitting a block.
    EXPECT_EQ(world.effectList.size(), 1u);
}

TEST(GunProjectiles, HurtTheHeroBy30WithinThirtyUnitsUnlessItIsProtected)
{
    struct Case {
        Guard guard;
        float distance;
        bool hurts;
    };
    const std::vector<Case> cases = {
        {{"open, 29 away"}, 29, true},
        {{"open, 31 away"}, 31, false},
        {{"god", true}, 10, false},
        {{"return guard", false, true}, 10, false},
        {{"dying", false, false, true}, 10, false},
        {{"level done", false, false, false, false, true}, 10, false},
        {{"time over", false, false, false, false, false, true}, 10, false},
        {{"game over", false, false, false, false, false, false, true}, 10, false},
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        world.PlaceHero(10, 10);
        Apply(c.guard, world);
        // Higher up than the hero: only the floor distance counts.
        std::vector<SpriteEffect> balls = {
            FireBall(world, world.hero.motion.position + Vector3{0, 40, c.distance}, {1, 0, 0}, 0.0f)};
        // The ball is 40 above the hero and `distance` away along z, and speed 0 keeps it there,
        // so only the check against the hero decides the outcome.
        UpdateGunProjectiles(balls, 0.05f, world);
        // A hit records 30 once; at 29 away the ball hurts and at 31 it does not.
        EXPECT_EQ(world.hurts, c.hurts ? std::vector<int>{30} : std::vector<int>{}) << c.guard.what;
        // The ball is removed only when it hurts; against a protected hero it stays in flight.
        EXPECT_EQ(balls.empty(), c.hurts) << c.guard.what;
        // Hitting the hero adds no burst, unlike hitting a wall.
        EXPECT_TRUE(world.effectList.empty()) << c.guard.what;
    }
}

TEST(FlyerProjectiles, GainTwiceTheirSpeedPerSecondAndSmokeOnEffectTicksOnceFast)
{
    struct Case {
        const char* what;
        float speed;
        bool tick;
        bool smokes;
    };
    const std::vector<Case> cases = {
        {"fast, on the tick", 301, true, true},
        {"fast, between ticks", 301, false, false},
        {"not yet fast", 300, true, false},
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        // The tick runs every 0.075 seconds without end; cases that set its value to 0.03 stand
        // for an update between ticks.
        world.effectTick.Start(0.075f, Countdown::Endless);
        if (!c.tick)
            world.effectTick.value = 0.03f;
        const Vector3 start{700, 130, 700};
        std::vector<SpriteEffect> balls = {FireBall(world, start, kDown, c.speed)};
        std::vector<SpriteEffect> smoke;
        UpdateFlyerProjectiles(balls, smoke, 0.1f, world);
        ASSERT_EQ(balls.size(), 1u) << c.what;
        // The move uses the speed from before the gain: 301 × 0.1 = 30.1 units down.
        EXPECT_NEAR(start.y - balls[0].motion.position.y, c.speed * 0.1f, 1e-2f) << c.what;
        // Speed grows by twice itself per second, so after 0.1 second it is 1.2 times as high: 301
        // becomes 361.2.
        EXPECT_NEAR(balls[0].motion.flightSpeed, c.speed * 1.2f, 1e-3f) << c.what;
        // Speed 300 does not smoke even on the tick, so only speeds above 300 count as fast.
        ASSERT_EQ(smoke.size(), c.smokes ? 1u : 0u) << c.what;
        if (!c.smokes)
            continue;
        EXPECT_EQ(smoke[0].frameNames.size(), 13u);
        EXPECT_EQ(smoke[0].frameNames[0], "smoka0.jpg");
        EXPECT_EQ(smoke[0].halfWidth, 5.0f);
        EXPECT_EQ(smoke[0].halfWidthRate, 10.0f);
        EXPECT_EQ(smoke[0].halfHeightRate, 10.0f);
        EXPECT_EQ(smoke[0].colorRate[3], 50.0f);
        EXPECT_EQ(smoke[0].frameDuration, 0.1f);
        ExpectNear(smoke[0].motion.position, start); // where it was before this step
    }
}

TEST(FlyerProjectiles, EveryOneBelowMinus20LandsAndBurstsHurtingTheHeroWithin50EvenUnderGod)
{
    struct Case {
        Guard guard;
        float distance;
        bool hurts;
    };
    const std::vector<Case> cases = {
        {{"open, 49 away"}, 49, true},
        {{"open, 51 away"}, 51, false},
        {{"god does not help", true}, 10, true},
        {{"time over does not help", false, false, false, false, false, true}, 10, true},
        {{"return guard", false, true}, 10, false},
        {{"dying", false, false, true}, 10, false},
        {{"down", false, false, false, true}, 10, false},
        {{"level done", false, false, false, false, true}, 10, false},
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        world.PlaceHero(10, 10);
        Apply(c.guard, world);
        // The first ball is `distance` from the hero along x.
        const Vector3 above = world.hero.motion.position + Vector3{c.distance, 0.0f, 0.0f};
        // One lands on the hero's side, one far off; one more is still in the air.
        std::vector<SpriteEffect> balls = {FireBall(world, {above.x, -15.0f, above.z}, kDown, 100.0f),
                                           FireBall(world, {100.0f, -19.0f, 100.0f}, kDown, 100.0f),
                                           FireBall(world, {300.0f, 10.0f, 300.0f}, kDown, 100.0f)};
        std::vector<SpriteEffect> smoke;
        // Each ball falls 10 units in the step: the ones at -15 and -19 pass below -20 and land,
        // while the one at 10 reaches 0 and stays in the air.
        UpdateFlyerProjectiles(balls, smoke, 0.1f, world);
        ASSERT_EQ(balls.size(), 1u) << c.guard.what;
        EXPECT_NEAR(balls[0].motion.position.y, 0.0f, 1e-2f);
        // Only the first ball is near enough to hurt, for 10, and at 49 away it hurts while at 51
        // it does not. Unlike gun balls, god and time over do not stop it, while return guard,
        // dying, down and level done do.
        EXPECT_EQ(world.hurts, c.hurts ? std::vector<int>{10} : std::vector<int>{}) << c.guard.what;
        // Both landed balls burst whether they hurt or not, and the bursts follow the order of the
        // balls in the list.
        ASSERT_EQ(world.effectList.size(), 2u) << c.guard.what;
        EXPECT_EQ(world.effectList[0].frameNames[0], "me_0.jpg");
        // The burst is where the ball ended up after the step, at y -25, not at the -20 line.
        ExpectNear(world.effectList[0].motion.position, {above.x, -25.0f, above.z}, 1e-2f);
    }
}
