// The play update's rules for the game in progress: the frame clamp, Escape,
// the end of a level, time over, game over, score and extra lives, and what
// the hero can see.
#include <gtest/gtest.h>

#include "support/play_game.h"

using namespace kollo2;

namespace {
class PlayUpdateTest : public testing::Test {
protected:
    PlayState& play() { return run.play(); }
    PlayerCharacter& hero() { return run.hero(); }

    PlayGame run;
};

TEST_F(PlayUpdateTest, ASlowFrameMovesTheGameOnByAtMostOneTwentiethOfASecond)
{
    run.StartLevel(2);
    run.game.ElapsedTime = 0.2f;
    run.game.Update();
    EXPECT_FLOAT_EQ(run.game.ElapsedTime, 0.05f);
    EXPECT_FLOAT_EQ(play().TimeLeft, 180.0f - 0.05f);
}

TEST_F(PlayUpdateTest, EscapeOpensTheMainMenuOnceInAThirdOfASecond)
{
    run.StartLevel(2);
    run.Run(0.5f); // the key delay left from start-up runs out
    run.Hold(Vk::Escape);
    run.Frame();
    EXPECT_EQ(run.game.GameMode, ModeMenu);
    EXPECT_EQ(run.game.ScreenId, MainMenu);
    EXPECT_TRUE(play().GameRunning);

    run.game.ContinueGame();
    EXPECT_EQ(run.game.ScreenId, 0);
    run.Run(0.25f);
    EXPECT_EQ(run.game.GameMode, ModePlay); // still held, but too soon
    run.Run(0.05f);
    EXPECT_EQ(run.game.GameMode, ModeMenu);
}

TEST_F(PlayUpdateTest, EscapeWithNoLivesLeftEndsTheGame)
{
    run.StartLevel(2);
    play().Lives = 0;
    play().GameTimers[GameOverDelay].Start(4.0f, 0.0f);
    run.Run(0.5f);
    run.Hold(Vk::Escape);
    run.Frame();
    EXPECT_EQ(run.game.ScreenId, GameOver);
    EXPECT_FALSE(play().GameRunning);
}

TEST_F(PlayUpdateTest, TheLastContainerEndsTheLevelFourSecondsLaterWithTheClockStill)
{
    struct Case {
        int level;
        int screen;
    };
    for (Case c : {Case{39, LevelComplete}, Case{40, YouWin}}) {
        PlayGame game;
        game.StartLevel(c.level);
        game.Hold(Vk::Right); // the container lies one cell right of the start
        ASSERT_TRUE(game.RunUntil([&] { return game.play().FuelContainers.empty(); }, 1.0f)) << c.level;
        game.Release(Vk::Right);
        EXPECT_TRUE(game.play().LevelCompleteFlag);
        const float clock = game.play().TimeLeft;
        game.Run(3.9f);
        EXPECT_EQ(game.game.GameMode, ModePlay) << c.level;
        EXPECT_NEAR(game.play().TimeLeft, clock, 1e-3f);
        EXPECT_EQ(game.hero().sequenceName, "idle1");
        game.Run(0.15f);
        EXPECT_EQ(game.game.GameMode, ModeMenu) << c.level;
        EXPECT_EQ(game.game.ScreenId, c.screen) << c.level;
        // Continuing from the level-complete screen starts the next level;
        // the level itself cannot be taken up again.
        EXPECT_FALSE(game.play().GameRunning) << c.level;
    }
}

TEST_F(PlayUpdateTest, ALevelWithoutContainersIsCompleteAtOnce)
{
    run.StartLevel(3);
    run.Frame();
    EXPECT_EQ(run.game.ScreenId, LevelComplete);
}

TEST_F(PlayUpdateTest, TimeOverWithLivesLeftStartsTheSameLevelAgainWithOneLifeLess)
{
    run.StartLevel(2, PlayFixtureFolder(), 3);
    play().TimeLeft = 0.5f;
    run.Run(0.5f);
    ASSERT_EQ(play().TimeLeft, 0.0f);
    EXPECT_EQ(play().GameTimers[TimeOverDelay].period, 5.0f);
    EXPECT_NEAR(hero().countdowns[PlayerCharacter::Dying].value, 4.5f, 0.02f);
    run.Run(4.9f);
    EXPECT_EQ(play().Lives, 3); // the hero is down, but no fall takes a life
    EXPECT_TRUE(play().GameRunning);
    play().Bombs.emplace_back();

    ASSERT_TRUE(run.RunUntil([&] { return play().Lives == 2; }, 0.15f));
    EXPECT_EQ(run.game.GameMode, ModePlay);
    EXPECT_EQ(play().LevelNumber, 2);
    EXPECT_EQ(play().TimeLeft, 180.0f);
    EXPECT_EQ(play().GameTimers[TimeOverDelay].period, 0.0f);
    EXPECT_TRUE(play().Bombs.empty()); // a level made anew
    EXPECT_EQ(hero().countdowns[PlayerCharacter::Dying].value, 0.0f);
}

TEST_F(PlayUpdateTest, TimeOverOnTheLastLifeShowsTimeOverThenGameOver)
{
    run.StartLevel(2, PlayFixtureFolder(), 1);
    play().TimeLeft = 0.5f;
    run.Run(0.5f);
    run.Run(4.9f);
    EXPECT_EQ(run.game.GameMode, ModePlay); // "T I M E   O V E R" for five seconds
    EXPECT_TRUE(play().GameRunning) << "the game ends when game over shows";
    run.Run(0.15f);
    EXPECT_EQ(run.game.ScreenId, GameOver);
    EXPECT_EQ(play().Lives, 0);
    EXPECT_FALSE(play().GameRunning);
}

// A life that comes back during the last life's time over (here from the
// score) restarts the level in the running game: Escape then leaves for the
// main menu with the game to continue, and the next time over ends it.
TEST_F(PlayUpdateTest, ALifeGainedDuringTheLastTimeOverKeepsTheGameRunning)
{
    run.StartLevel(2, PlayFixtureFolder(), 1);
    play().TimeLeft = 0.5f;
    run.Run(0.5f);
    play().Score = 10000.0f;
    ASSERT_TRUE(run.RunUntil([&] { return play().TimeLeft == 180.0f; }, 5.5f));
    EXPECT_EQ(play().Lives, 1);
    EXPECT_EQ(run.game.GameMode, ModePlay);
    EXPECT_TRUE(play().GameRunning);

    run.Run(0.5f);
    run.Hold(Vk::Escape);
    run.Frame();
    run.Release(Vk::Escape);
    EXPECT_EQ(run.game.ScreenId, MainMenu);
    EXPECT_TRUE(play().GameRunning);
    run.game.ContinueGame();

    play().TimeLeft = 0.5f;
    ASSERT_TRUE(run.RunUntil([&] { return run.game.GameMode == ModeMenu; }, 6.0f));
    EXPECT_EQ(run.game.ScreenId, GameOver);
    EXPECT_FALSE(play().GameRunning);
}

// The last life lost to a fall while "T I M E   O V E R" shows: the time over
// takes no second life, and the game ends on the game-over screen.
TEST_F(PlayUpdateTest, AFallDuringTimeOverOnTheLastLifeEndsTheGameWithNoLivesLeft)
{
    run.StartLevel(2, PlayFixtureFolder(), 1);
    play().TimeLeft = 0.5f;
    run.Run(0.5f + 4.5f);
    ASSERT_EQ(run.game.GameMode, ModePlay);
    hero().countdowns[PlayerCharacter::Dying].Start(5.0f, 0.0f); // a fatal hit
    run.Run(5.0f);
    EXPECT_EQ(run.game.GameMode, ModeMenu);
    EXPECT_EQ(run.game.ScreenId, GameOver);
    EXPECT_EQ(play().Lives, 0);
    EXPECT_FALSE(play().GameRunning);
}

TEST_F(PlayUpdateTest, TheFallThatTakesTheLastLifeEndsTheGameFourSecondsLater)
{
    run.StartLevel(2, PlayFixtureFolder(), 1);
    hero().countdowns[PlayerCharacter::Dying].Start(5.0f, 0.0f);
    run.Frame();
    EXPECT_EQ(play().Lives, 0);
    run.Run(3.9f);
    EXPECT_EQ(run.game.GameMode, ModePlay);
    EXPECT_TRUE(play().GameRunning);
    run.Run(0.15f);
    EXPECT_EQ(run.game.ScreenId, GameOver);
    EXPECT_FALSE(play().GameRunning);
    EXPECT_LT(hero().health, 1); // it never comes back
}

TEST_F(PlayUpdateTest, ExtraLivesComeOneAFrameAtEachTenThousandPoints)
{
    run.StartLevel(2);
    play().Score = 25000.0f;
    run.Frame();
    EXPECT_EQ(play().Lives, 6);
    EXPECT_EQ(play().NextLifeScore, 20000);
    run.Frame();
    EXPECT_EQ(play().Lives, 7);
    EXPECT_EQ(play().NextLifeScore, 30000);
    run.Frame();
    EXPECT_EQ(play().Lives, 7);
}

TEST_F(PlayUpdateTest, TheShownScoreRunsAfterTheScoreAtTwoHundredASecond)
{
    run.StartLevel(2);
    play().Score = 150.0f;
    run.Run(0.5f);
    EXPECT_NEAR(play().ShownScore, 100.0f, 0.5f);
    run.Run(0.5f);
    EXPECT_EQ(play().ShownScore, 150.0f);
}

TEST_F(PlayUpdateTest, OnlyBlocksAndBonusesNearTheHeroAreShown)
{
    run.StartLevel(2);
    auto visibleBlocks = [&] {
        int count = 0;
        for (const auto& block : play().Blocks)
            count += block->visible ? 1 : 0;
        return count;
    };
    run.Frame();
    // Rows 1 to 17 and columns 1 to 20 around (10, 10): the three inner
    // blocks, none of the border.
    EXPECT_EQ(visibleBlocks(), 3);
    hero().PutOnCell(20, 20);
    play().PlaceBonusOnCell("bugs.x", 12, 12);
    play().PlaceBonusOnCell("bugs.x", 14, 14);
    play().LevelGrid[14][14] = 2;
    run.Frame();
    // Rows 11 to 27, columns 11 to 29: only the right border's stretch.
    EXPECT_EQ(visibleBlocks(), 17);
    EXPECT_TRUE(play().FloorBonuses[0].visible);
    EXPECT_FALSE(play().FloorBonuses[1].visible); // under a block
    hero().PutOnCell(2, 2);
    run.Frame();
    EXPECT_FALSE(play().FloorBonuses[0].visible);
}

TEST_F(PlayUpdateTest, NextLevelAndContinueGoBackToPlay)
{
    // Both levels have their files in the fixture set: a level without them ends the game.
    run.StartLevel(23);
    run.game.ShowLevelComplete();
    run.game.StartNextLevel();
    EXPECT_EQ(play().LevelNumber, 24);
    EXPECT_EQ(run.game.GameMode, ModePlay);
    EXPECT_TRUE(play().GameRunning);
    EXPECT_EQ(play().FuelContainers.size(), 1u);
}
} // namespace
