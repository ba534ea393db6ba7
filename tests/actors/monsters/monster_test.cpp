// The walking monster's states: idling, hunting, striking, dying and sinking.
#include <gtest/gtest.h>

#include <vector>

#include "monster_test_support.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// A 100-frames-per-second step: the 0.3 s strike lands near frame 30, and sinking at 25 units per
// second drops 0.25 per frame.
constexpr float kStep = 0.01f;

// One play frame of the monster as the play update runs it.
void Frame(Monster& monster, FakeMonsterWorld& world, float dt = kStep)
{
    monster.body.AdvanceFrame(dt);
    monster.Update(dt);
    // The hero's countdowns are ticked here with the same step, so Dying and ReturnGuard run out
    // as play goes on.
    for (Countdown& countdown : world.hero.countdowns)
        countdown.Tick(dt);
}

struct StrikeLog {
    // The time logged is the frame's start, frame × kStep.
    std::vector<float> strikes; // game time of each hurt
    std::vector<float> wraps;   // game time of each wrap of "hit1"
};

// Runs frames for the given time with the monster next to the hero.
StrikeLog RunAttack(Monster& monster, FakeMonsterWorld& world, float seconds)
{
    StrikeLog log;
    for (int frame = 0; frame * kStep < seconds; ++frame) {
        const float t = frame * kStep;
        const size_t before = world.hurts.size();
        // Read before the advance, so a wrap is counted only while "hit1" was already playing.
        const bool hitPlaying = monster.body.sequenceName == "hit1";
        monster.body.AdvanceFrame(kStep);
        if (hitPlaying && monster.body.wrapped)
            log.wraps.push_back(t);
        monster.Update(kStep);
        for (Countdown& countdown : world.hero.countdowns)
            countdown.Tick(kStep);
        // Any growth in the fake's hurt list during the frame counts as one strike at this frame's
        // time.
        if (world.hurts.size() > before)
            log.strikes.push_back(t);
    }
    return log;
}

std::unique_ptr<Monster> BesideTheHero(FakeMonsterWorld& world)
{
    world.PlaceHero(10, 10);
    auto monster = WalkerAt(world, 10, 10);
    // 50 units along z from the hero, which is inside the 70 units below which the monster
    // attacks.
    monster->body.motion.position.z += 50.0f;
    return monster;
}
} // namespace

TEST(Monster, StartsMovingOnItsRollingSequenceAndTakesItsSpeedsFromTheGenerator)
{
    FakeMonsterWorld world;
    // The answers feed the monster's speed draws: 12 becomes the 230 + 12 of ResetSpeed below.
    world.randomAnswers = {7, 12};
    auto monster = WalkerAt(world, 3, 4);
    EXPECT_EQ(monster->body.modelName, "monster1.mdl");
    EXPECT_EQ(monster->body.sequenceName, "run2");
    EXPECT_FLOAT_EQ(monster->maxSpeed, 348.0f);
    EXPECT_FLOAT_EQ(monster->speed, 348.0f);
    EXPECT_EQ(monster->state, MonsterState::Moving);
    EXPECT_TRUE(monster->armed);
    EXPECT_EQ(monster->kickPower, 20);
    EXPECT_EQ(monster->replanTimer, 1.0f);
    EXPECT_EQ(monster->waypoint, monster->body.motion.position);
    // ResetSpeed changes speed only; maxSpeed keeps its first value.
    monster->ResetSpeed();
    EXPECT_FLOAT_EQ(monster->speed, 242.0f); // 230 + 12
    EXPECT_FLOAT_EQ(monster->maxSpeed, 348.0f);
}

TEST(Monster, OnItsGoalItIdlesOnlyWhileTheHeroIsCloseDownOrTheLevelDone)
{
    struct Case {
        const char* what;
        float heroDistance;
        int heroHealth;
        bool levelComplete;
        bool moving, attacking, idle;
    };
    // The border is 70: at 70 the monster moves on and at 69 it attacks. With the hero's health at
    // 0 it idles even 200 away.
    const std::vector<Case> cases = {
        {"hero 70 away: moving on", 70, 100, false, true, false, false},
        {"hero 69 away: attacking", 69, 100, false, false, true, false},
        {"hero down: idle", 200, 0, false, false, false, true},
        // The level's end sets idle over whatever the monster was doing; it shows "idle1" and stands.
        {"level complete: idle", 200, 100, true, true, false, true},
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        world.PlaceHero(10, 10);
        world.heroHealth = c.heroHealth;
        world.levelComplete = c.levelComplete;
        auto monster = WalkerAt(world, 12, 10);
        world.hero.motion.position = monster->body.motion.position - Vector3{c.heroDistance, 0.0f, 0.0f};
        // Asking for its own cell gives the two-entry path checked below, so the monster is
        // already on its goal.
        monster->FindPath(12, 10);
        ASSERT_EQ(monster->pathLength, 2) << c.what;
        EXPECT_EQ(monster->path[0], monster->path[1]) << c.what;
        monster->replanTimer = 0.0f;
        const Vector3 start = monster->body.motion.position;
        Frame(*monster, world);
        EXPECT_EQ(monster->state == MonsterState::Moving, c.moving) << c.what;
        EXPECT_EQ(monster->state == MonsterState::Attacking, c.attacking) << c.what;
        EXPECT_EQ(monster->Idle(), c.idle) << c.what;
        ExpectNear(monster->body.motion.position, start); // standing on its own goal
        EXPECT_EQ(monster->body.sequenceName, c.idle ? "idle1" : c.attacking ? "hit1" : "run1") << c.what;
    }
}

TEST(Monster, TheFirstStrikeFallsAThirdOfASecondIntoTheAttackAndThenOnePerPlayOfHit1)
{
    FakeMonsterWorld world;
    auto monster = BesideTheHero(world);
    const StrikeLog log = RunAttack(*monster, world, 3.0f);
    ASSERT_EQ(monster->state, MonsterState::Attacking);
    ASSERT_GE(log.strikes.size(), 3u);
    // The first hurt falls between 0.30 and 0.31 s, in frame 30 or 31 at 0.01.
    EXPECT_GE(log.strikes[0], 0.3f - 1e-4f);
    EXPECT_LE(log.strikes[0], 0.31f + 1e-4f);
    ASSERT_GE(log.wraps.size(), 3u);
    EXPECT_GT(log.wraps[0], log.strikes[0]);
    // Between two wraps of "hit1" exactly one strike, just after the first of them.
    for (size_t w = 0; w + 1 < log.wraps.size(); ++w) {
        int inPlay = 0;
        for (float s : log.strikes)
            inPlay += s > log.wraps[w] && s <= log.wraps[w + 1];
        EXPECT_EQ(inPlay, 1) << "play after wrap " << w;
    }
    for (int hurt : world.hurts)
        EXPECT_EQ(hurt, 20);
    EXPECT_EQ(world.hurtFlag, 1);
}

TEST(Monster, NoStrikeLandsWhileTheReturnGuardHolds)
{
    FakeMonsterWorld world;
    auto monster = BesideTheHero(world);
    world.hero.countdowns[PlayerCharacter::ReturnGuard].Start(0.2f, 10); // 2.2 s of guard
    const StrikeLog log = RunAttack(*monster, world, 2.5f);
    ASSERT_FALSE(log.strikes.empty());
    // The first blow lands within two frames of the guard ending, at 2.2 to 2.22 s.
    EXPECT_GE(log.strikes[0], 2.2f - 1e-3f);
    EXPECT_LE(log.strikes[0], 2.22f);
}

TEST(Monster, WithGodTheBlowFallsButHurtsNothing)
{
    FakeMonsterWorld world;
    world.god = true;
    auto monster = BesideTheHero(world);
    // 0.32 s runs past the 0.30–0.31 s strike time, so the blow has been thrown.
    RunAttack(*monster, world, 0.32f);
    EXPECT_FALSE(monster->armed); // the strike was spent
    RunAttack(*monster, world, 3.0f);
    EXPECT_TRUE(world.hurts.empty());
    EXPECT_EQ(world.heroHealth, 100);
}

namespace {
// Runs the walker for up to 20 s toward a still hero; true once a blow lands.
// It must never step onto a blocked cell on the way.
void HuntTheStillHero(Monster& monster, FakeMonsterWorld& world)
{
    // A new speed is drawn for the hunt, as in the speed test above.
    monster.ResetSpeed();
    // At 0.02 s per frame, 20 s is at most 1000 frames; the loop stops at the first recorded hurt.
    for (float t = 0.0f; world.hurts.empty() && t < 20.0f; t += 0.02f) {
        Frame(monster, world, 0.02f);
        // The monster's cell each frame must be open floor, so a path cutting through row 13 fails
        // here.
        const GridCell cell = CellOf(monster.body.motion.position);
        ASSERT_EQ(world.grid[cell.row][cell.column], 0) << "walked into a wall at t " << t;
    }
}
} // namespace

TEST(Monster, HuntsAStillHeroAroundAWallAndTakesItsHealthDown)
{
    FakeMonsterWorld world;
    for (int c = 3; c <= 25; ++c)
        world.grid[13][c] = 1; // between them, open past both ends
    world.PlaceHero(10, 10);
    auto monster = WalkerAt(world, 16, 12, 1);
    HuntTheStillHero(*monster, world);
    ASSERT_FALSE(world.hurts.empty()) << "never reached the hero";
    EXPECT_LT(world.heroHealth, 100);
    EXPECT_LT((monster->body.motion.position - world.hero.motion.position).Length(), 90.0f);
    EXPECT_EQ(monster->body.sequenceName, "hit1");
}

TEST(Monster, AGoalOnItsSideInsideAWalledPocketSendsItForTheHerosOwnCell)
{
    FakeMonsterWorld world;
    // From 700 units away side 1 aims first at (13, 7): three rows below the
    // hero, three columns left. Wall that cell in.
    for (GridCell wall : {GridCell{12, 7}, GridCell{14, 7}, GridCell{13, 6}, GridCell{13, 8}})
        world.grid[wall.row][wall.column] = 1;
    world.PlaceHero(10, 10);
    auto monster = WalkerAt(world, 20, 10, 1);
    // 700 units give three rings, so side 1 starts at (13, 7), three rows down and three columns
    // left. The assert confirms that.
    monster->ChooseTarget();
    ASSERT_EQ((GridCell{monster->goalRow, monster->goalCol}), (GridCell{13, 7}));
    // That goal is unreachable, yet the hunt still has to end in a blow, which it can only do by
    // making for the hero's own cell.
    HuntTheStillHero(*monster, world);
    ASSERT_FALSE(world.hurts.empty()) << "stood at " << monster->row << "," << monster->col;
    EXPECT_LT(world.heroHealth, 100);
}

TEST(Monster, AKilledMonsterFallsWhenItsDeathWrapsLiesSevenSecondsAndSinksInTheSecondHalf)
{
    FakeMonsterWorld world;
    world.PlaceHero(20, 20);
    auto monster = WalkerAt(world, 5, 5);
    // One live frame first, so the kill lands on a monster already in play.
    Frame(*monster, world);
    monster->Kill();
    EXPECT_EQ(monster->state, MonsterState::Dead);
    Frame(*monster, world);
    EXPECT_EQ(monster->body.sequenceName, "die_back1");
    const Vector3 where = monster->body.motion.position;
    float t = 0.0f;
    // While dying, die_back1 plays; the monster turns Fallen once that sequence has run through.
    // Five seconds caps the wait.
    while (monster->state != MonsterState::Fallen && t < 5.0f) {
        Frame(*monster, world);
        t += kStep;
    }
    ASSERT_EQ(monster->state, MonsterState::Fallen);
    EXPECT_EQ(monster->body.sequenceName, "death_back1");
    ExpectNear(monster->body.motion.position, where); // it did not walk while dying
    const Countdown& lying = monster->body.countdowns[Monster::LyingDead];
    // Falling starts seven seconds of lying, and the falling frame has already taken one step off
    // it.
    EXPECT_NEAR(lying.value, 7.0f - kStep, 1e-4f);
    int sinkingFrames = 0;
    while (lying.value > 0.0f) {
        const float leftBefore = lying.value;
        const float yBefore = monster->body.motion.position.y;
        Frame(*monster, world);
        const float sunk = yBefore - monster->body.motion.position.y;
        // Sinking runs only through the last 3.5 s: 25 units per second, or 0.25 units per 0.01 s
        // frame. Before that, height does not change.
        if (leftBefore < 3.5f) {
            EXPECT_NEAR(sunk, 25.0f * kStep, 1e-4f) << "left " << leftBefore;
            ++sinkingFrames;
        } else {
            EXPECT_EQ(sunk, 0.0f) << "left " << leftBefore;
        }
    }
    // About 350 frames sink, 3.5 s within one or two frames.
    EXPECT_NEAR(sinkingFrames * kStep, 3.5f, 0.02f);
}
