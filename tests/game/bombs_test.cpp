// Bombs and their blasts in the running game, on the fixture arena (map2:
// the start at (10, 10), a wall at (8, 10), a crate at (10, 12), a crate
// moved off its cell centre at (12, 10)).
#include <gtest/gtest.h>

#include <algorithm>

#include "support/play_game.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
class BombTest : public testing::Test {
protected:
    void SetUp() override { run.StartLevel(2); }

    PlayState& play() { return run.play(); }
    PlayerCharacter& hero() { return run.hero(); }

    // A bomb on the cell, laid as the hero lays it, with the given fuse left.
    Bomb& LayBomb(int row, int col, float fuse = 2.0f)
    {
        hero().PutOnCell(row, col);
        play().PlaceBomb(hero());
        Bomb& bomb = play().Bombs.back();
        bomb.countdowns[Bomb::Fuse].value = fuse;
        return bomb;
    }
    // The hero somewhere no blast of these tests reaches.
    void HeroAway() { hero().PutOnCell(20, 20); }

    // Cells of the effects in EffectList whose first frame is the named file.
    std::vector<GridCell> EffectCells(const std::string& firstFrame)
    {
        std::vector<GridCell> cells;
        for (const SpriteEffect& effect : play().EffectList)
            if (effect.frameNames.front() == firstFrame)
                cells.push_back(CellOf(effect.motion.position));
        return cells;
    }
    const Block* BlockOn(int row, int col)
    {
        for (const auto& block : play().Blocks)
            if (block->row == row && block->col == col)
                return block.get();
        return nullptr;
    }

    PlayGame run;
};

TEST_F(BombTest, TheBlastBurnsTheCrossBreaksTheCrateAndLeavesTheWallAndTheMovedCrate)
{
    run.Hold(Vk::Space);
    run.Frame();
    run.Release(Vk::Space);
    ASSERT_EQ(play().Bombs.size(), 1u);
    HeroAway();
    const size_t lights = run.game.Lights.Count();
    const size_t blocks = play().Blocks.size();
    ASSERT_TRUE(run.RunUntil([&] { return play().Bombs.empty(); }, 2.1f));

    const std::vector<GridCell> fire = {{9, 10}, {10, 8}, {10, 9}, {10, 10}, {10, 11}, {10, 12}, {11, 10}, {12, 10}};
    EXPECT_EQ(EffectCells("blow000.jpg"), fire);
    for (const SpriteEffect& effect : play().EffectList)
        EXPECT_FLOAT_EQ(effect.motion.position.y, -20.0f); // at the bomb's height
    EXPECT_EQ(EffectCells("ea0.jpg"), (std::vector<GridCell>{{10, 12}}));
    EXPECT_EQ(play().DebrisGroups.size(), 1u);
    EXPECT_EQ(play().LevelGrid[10][12], 0);
    EXPECT_EQ(BlockOn(10, 12), nullptr);
    EXPECT_EQ(play().Blocks.size(), blocks - 1);
    EXPECT_EQ(play().LevelGrid[8][10], 1);
    EXPECT_NE(BlockOn(8, 10), nullptr);
    EXPECT_EQ(play().LevelGrid[12][10], 4); // no block stands on that cell's centre
    EXPECT_NE(BlockOn(12, 10), nullptr);
    EXPECT_EQ(run.game.Lights.Count(), lights + 1); // the flash
    EXPECT_TRUE(run.game.sounds.IsBufferPlaying("explode_bomb.wav", 0));
    EXPECT_EQ(play().Score, 0.0f); // breaking blocks scores nothing
}

TEST_F(BombTest, TheBombSpinsAndThrobsWithItsSparkAbove)
{
    Bomb& bomb = LayBomb(15, 15);
    HeroAway();
    EXPECT_EQ(bomb.name, "bomba1_3ds.x");
    EXPECT_EQ(bomb.spark.frameNames.front(), "parti0.jpg");
    const Vector3 facing = bomb.motion.firstAxis;
    run.Frame();
    const Bomb& ticking = play().Bombs.front();
    // Scale 0.3 and a tenth of the throb countdown, read before it ticked.
    EXPECT_NEAR(ticking.scale.x, 0.3f + 0.1f * 0.5f, 1e-6f);
    EXPECT_LT(Dot(ticking.motion.firstAxis, facing), 0.9999f); // it turns
    // The spark was put 40 units up the bomb's tilted axis before the bomb spun on.
    const Vector3 spark = ticking.spark.motion.position - ticking.motion.position;
    EXPECT_NEAR(spark.Length(), 40.0f, 1e-3f);
    EXPECT_NEAR(spark.y, ticking.motion.secondAxis.y * 40.0f, 1e-3f);
    EXPECT_GT(ticking.motion.secondAxis.x, 0.1f); // standing tilted
}

TEST_F(BombTest, ABlastCutsTheFusesOnItsCrossToAFifthOfASecondButNeverLengthensOne)
{
    LayBomb(15, 13, 0.1f);  // on the cross, already shorter
    LayBomb(15, 15, 1e-3f); // bursts in the next frame
    LayBomb(15, 17, 1.5f);  // two cells away: chained
    LayBomb(18, 18, 1.5f);  // off the cross: untouched
    HeroAway();
    run.Frame();
    ASSERT_EQ(play().Bombs.size(), 3u);
    const float dt = PlayGame::FrameStep;
    EXPECT_NEAR(play().Bombs[0].countdowns[Bomb::Fuse].value, 0.1f - dt, 1e-5f);
    EXPECT_NEAR(play().Bombs[1].countdowns[Bomb::Fuse].value, 0.2f - dt, 1e-5f);
    EXPECT_NEAR(play().Bombs[2].countdowns[Bomb::Fuse].value, 1.5f - dt, 1e-5f);
    // The chained one bursts a fifth of a second after the first.
    run.Run(0.2f - 2 * dt);
    EXPECT_EQ(play().Bombs.size(), 2u);
    run.Run(2 * dt);
    EXPECT_EQ(play().Bombs.size(), 1u);
}

TEST_F(BombTest, TheHeroOnTheCrossDiesUnlessArmourGodOrTheLevelIsDone)
{
    struct Case {
        const char* name;
        int bonus;          // a timed bonus running, or 0
        bool levelComplete; // the level-complete pause has started
        bool dies;
    };
    for (Case c : {Case{"unprotected", 0, false, true}, Case{"armour", Armour, false, false},
                   Case{"god", God, false, false}, Case{"level complete", 0, true, false}}) {
        PlayGame game;
        game.StartLevel(2);
        PlayState& p = game.play();
        game.hero().PutOnCell(15, 15);
        if (c.bonus)
            p.AddActiveBonus(c.bonus, "god.x", 0.1f, 10.0f);
        if (c.levelComplete)
            p.GameTimers[LevelCompleteDelay].Start(4.0f, 0.0f);
        game.Hold(Vk::Space);
        game.Frame();
        game.Release(Vk::Space);
        game.hero().PutOnCell(15, 16); // beside it, still on the cross
        ASSERT_TRUE(game.RunUntil([&] { return p.Bombs.empty(); }, 2.1f)) << c.name;
        EXPECT_EQ(game.hero().countdowns[PlayerCharacter::Dying].Running(), c.dies) << c.name;
        EXPECT_EQ(game.game.sounds.IsBufferPlaying("death2.wav", 0), c.dies) << c.name;
    }
}

TEST_F(BombTest, TheRangeFollowsTheBombaBonusesRunningAtTheBurst)
{
    struct Case {
        std::vector<int> bonuses;
        int range;
    };
    const Case cases[] = {{{}, 2}, {{BombaPlus1}, 3}, {{BombaPlus2}, 4}, {{BombaPlus1, BombaPlus2}, 4}};
    for (const Case& c : cases) {
        play().ActiveBonuses.clear();
        play().EffectList.clear();
        LayBomb(15, 15, 1e-3f);
        HeroAway();
        for (int id : c.bonuses)
            play().AddActiveBonus(id, "bomba+1.x", 0.4f, 20.0f);
        EXPECT_EQ(play().BlastRange(), c.range);
        run.Frame();
        EXPECT_EQ(EffectCells("blow000.jpg").size(), static_cast<size_t>(4 * c.range + 1)) << c.range;
    }
}
} // namespace
