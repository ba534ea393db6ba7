// The hero in the running game, on the fixture arena (map2: the start at
// row 10, column 10 of an open field walled round).
#include <gtest/gtest.h>

#include "support/play_game.h"

using namespace kollo2;

namespace {
class HeroTest : public testing::Test {
protected:
    void SetUp() override { run.StartLevel(2); }

    // The hero on a cell's centre, moved off it by the offsets.
    void PlaceHero(int row, int col, float offsetX = 0.0f, float offsetZ = 0.0f)
    {
        hero().PutOnCell(row, col);
        hero().motion.position += Vector3{offsetX, 0.0f, offsetZ};
    }
    PlayerCharacter& hero() { return run.hero(); }
    PlayState& play() { return run.play(); }
    bool SoundStarted(const std::string& name) { return run.game.sounds.IsBufferPlaying(name, 0); }

    PlayGame run;
};

TEST_F(HeroTest, LeftIsTakenBeforeUpForRunningAndTurning)
{
    PlaceHero(10, 10);
    run.Hold(Vk::Left);
    run.Hold(Vk::Up);
    run.Run(0.25f);
    EXPECT_FLOAT_EQ(hero().motion.position.x, 700.0f);
    EXPECT_LT(hero().motion.position.z, 700.0f - 50.0f);
    EXPECT_EQ(hero().stateLabel, "run_left");
    EXPECT_EQ(hero().sequenceName, "run1");
    // Half way round from +z to -z (by the +x side), never toward -x.
    EXPECT_LT(hero().motion.firstAxis.z, -0.3f);
    EXPECT_GT(hero().motion.firstAxis.x, 0.0f);
    EXPECT_TRUE(SoundStarted("walk.wav"));
}

TEST_F(HeroTest, RunsAtTwoHundredSixtyAndStopsAtTheCentreBeforeABlockedCell)
{
    PlaceHero(10, 10, 0.0f, 20.0f);
    play().LevelGrid[10][9] = 2;
    run.Hold(Vk::Left);
    run.Frame();
    EXPECT_NEAR(hero().motion.position.z, 720.0f - 260.0f * PlayGame::FrameStep, 1e-3f);
    run.Run(1.0f);
    // It walks back to its own cell's centre and no further.
    EXPECT_LE(hero().motion.position.z, 700.0f);
    EXPECT_GT(hero().motion.position.z, 700.0f - 260.0f * PlayGame::FrameStep);
    EXPECT_EQ(hero().col, 10);

    play().LevelGrid[10][9] = 0;
    run.Run(0.5f);
    EXPECT_EQ(hero().col, 8);
}

TEST_F(HeroTest, NothingLiesBeyondTheGridEdge)
{
    play().LevelGrid[0][10] = 0;
    PlaceHero(0, 10);
    run.Hold(Vk::Up);
    run.Run(0.5f);
    EXPECT_FLOAT_EQ(hero().motion.position.x, 0.0f);
    EXPECT_EQ(hero().row, 0);
}

TEST_F(HeroTest, RunningPullsTheHeroToTheMiddleOfItsLaneBeyondTwoUnits)
{
    struct Case {
        float offset; // across the lane
        float pull;   // units per second toward the middle
    };
    for (Case c : {Case{10.0f, -100.0f}, Case{-10.0f, 100.0f}, Case{2.5f, -20.0f}, Case{1.5f, 0.0f},
                   Case{-1.5f, 0.0f}}) {
        PlaceHero(10, 10, c.offset, 0.0f);
        run.Hold(Vk::Left);
        run.Frame();
        run.Release(Vk::Left);
        EXPECT_NEAR(hero().motion.position.x, 700.0f + c.offset + c.pull * PlayGame::FrameStep, 1e-3f)
            << "offset " << c.offset;
        // Running along x pulls on z the same way.
        PlaceHero(10, 10, 0.0f, c.offset);
        run.Hold(Vk::Down);
        run.Frame();
        run.Release(Vk::Down);
        EXPECT_NEAR(hero().motion.position.z, 700.0f + c.offset + c.pull * PlayGame::FrameStep, 1e-3f)
            << "offset " << c.offset;
    }
}

TEST_F(HeroTest, SpaceHeldLaysABombEveryHalfSecondOnTheHerosCell)
{
    PlaceHero(12, 14);
    run.Hold(Vk::Space);
    run.Run(1.2f);
    ASSERT_EQ(play().Bombs.size(), 3u);
    for (const Bomb& bomb : play().Bombs) {
        EXPECT_EQ(bomb.row, 12);
        EXPECT_EQ(bomb.col, 14);
        EXPECT_EQ(bomb.motion.position, (Vector3{840.0f, -20.0f, 980.0f}));
    }
    EXPECT_NEAR(play().Bombs[0].countdowns[Bomb::Fuse].value, 0.8f, 0.02f);
    EXPECT_NEAR(play().Bombs[2].countdowns[Bomb::Fuse].value, 1.8f, 0.02f);
    EXPECT_TRUE(SoundStarted("put_bomb.wav"));
}

TEST_F(HeroTest, AFatalHitHurtsThisFrameAndStartsTheSlowFallTheNext)
{
    run.Frame();
    hero().health = 5;
    hero().hurt = true;
    hero().health -= 10;
    run.Frame();
    EXPECT_EQ(hero().sequenceName, "pain1");
    EXPECT_EQ(hero().stateLabel, "pain");
    EXPECT_FALSE(hero().hurt);
    EXPECT_NEAR(hero().countdowns[PlayerCharacter::Dying].value, 5.0f, 1e-6f);
    EXPECT_TRUE(SoundStarted("death2.wav"));
    EXPECT_TRUE(SoundStarted("pain1.wav") || SoundStarted("pain2.wav"));
    EXPECT_EQ(play().Lives, 5);

    run.Frame();
    EXPECT_EQ(hero().sequenceName, "die_back");
    EXPECT_EQ(hero().stateLabel, "die");
    EXPECT_EQ(hero().health, 0);
    EXPECT_EQ(play().Lives, 4);
    EXPECT_FLOAT_EQ(play().WorldSpeed, 0.2f);
}

// A second monster strikes in the frame after the fatal blow, and again
// while the hero falls: the hero falls once and loses one life.
TEST_F(HeroTest, BlowsToAFallingHeroAreNotFelt)
{
    run.Frame();
    hero().health = 5;
    play().HurtHero(10);
    run.Frame();
    ASSERT_NEAR(hero().countdowns[PlayerCharacter::Dying].value, 5.0f, 1e-6f);
    play().HurtHero(10);
    EXPECT_FALSE(hero().hurt);
    EXPECT_EQ(hero().health, -5);
    run.Frame();
    EXPECT_EQ(hero().sequenceName, "die_back");
    EXPECT_EQ(play().Lives, 4);
    play().HurtHero(10);
    run.Run(0.5f);
    EXPECT_EQ(hero().sequenceName, "die_back");
    EXPECT_EQ(hero().health, 0);
    EXPECT_EQ(play().Lives, 4);
}

TEST_F(HeroTest, AHurtThatLeavesHealthPlaysPainOnly)
{
    run.Frame();
    hero().hurt = true;
    hero().health = 60;
    run.Frame();
    EXPECT_EQ(hero().sequenceName, "pain1");
    EXPECT_EQ(hero().countdowns[PlayerCharacter::Dying].value, 0.0f);
    EXPECT_FALSE(SoundStarted("death2.wav"));
    run.Frame();
    EXPECT_EQ(play().Lives, 5);
    EXPECT_FLOAT_EQ(play().WorldSpeed, 1.0f);
}

TEST_F(HeroTest, TheFallEndsInAReturnWhereItFellWithATwoSecondGuard)
{
    PlaceHero(12, 14);
    hero().countdowns[PlayerCharacter::Dying].Start(5.0f, 0.0f);
    run.Frame();
    ASSERT_FLOAT_EQ(play().WorldSpeed, 0.2f);
    // The dying countdown runs in the world's slowed time until the fall is over.
    ASSERT_TRUE(run.RunUntil([&] { return play().WorldSpeed == 1.0f; }, 10.0f));
    EXPECT_EQ(hero().sequenceName, "die_back"); // the pose holds at the end of the fall
    EXPECT_GT(hero().countdowns[PlayerCharacter::Dying].value, 3.0f);
    EXPECT_EQ(hero().health, 0);

    ASSERT_TRUE(run.RunUntil([&] { return hero().health == 100; }, 5.0f));
    EXPECT_EQ(hero().sequenceName, "idle1");
    EXPECT_EQ(hero().stateLabel, "idle");
    EXPECT_EQ(hero().row, 12);
    EXPECT_EQ(hero().col, 14);
    EXPECT_EQ(play().Lives, 4);
    // 0.2 s and ten restarts: with 1/64 s frames each run lasts 13 frames.
    const float step = 1.0f / 64.0f;
    EXPECT_TRUE(hero().Guarded());
    run.Run(2.2f, step);
    EXPECT_TRUE(hero().Guarded());
    run.Run(0.05f, step);
    EXPECT_FALSE(hero().Guarded());
}

TEST_F(HeroTest, NoControlWhileDyingOrOnceTheLevelIsComplete)
{
    PlaceHero(12, 14);
    run.Hold(Vk::Left);
    run.Hold(Vk::Space);
    hero().countdowns[PlayerCharacter::Dying].Start(4.5f, 0.0f);
    run.Run(0.5f);
    EXPECT_FLOAT_EQ(hero().motion.position.z, 980.0f);
    EXPECT_TRUE(play().Bombs.empty());

    hero().countdowns[PlayerCharacter::Dying].Clear();
    play().LevelCompleteFlag = true;
    run.Run(0.5f);
    EXPECT_FLOAT_EQ(hero().motion.position.z, 980.0f);
    EXPECT_TRUE(play().Bombs.empty());
    EXPECT_EQ(hero().sequenceName, "idle1");
}
} // namespace
