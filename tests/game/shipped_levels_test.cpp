// Every shipped level starts and plays half a minute with the hero running
// the lanes and laying bombs, without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>

#include "actors/monsters/corridor_monster.h"

#include "support/play_game.h"

using namespace kollo2;

class ShippedLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedLevel, StartsAndPlaysThirtySecondsOfBombing)
{
    const int arrows[] = {Vk::Left, Vk::Up, Vk::Right, Vk::Down};
    const int level = GetParam();
    PlayGame run;
    ASSERT_TRUE(run.Created());
    run.StartLevel(level, DATA_DIR);
    PlayState& play = run.play();
    ASSERT_EQ(play.LevelNumber, level);
    ASSERT_FALSE(play.Blocks.empty());
    ASSERT_FALSE(play.FuelContainers.empty());

    run.Hold(Vk::Space);
    size_t mostBombs = 0;
    int cellsEntered = 0;
    GridCell lastCell{play.Hero->row, play.Hero->col};
    for (int second = 0; second < 30 && run.game.GameMode == ModePlay; ++second) {
        run.ReleaseAll();
        run.Hold(Vk::Space);
        run.Hold(arrows[second % 4]);
        for (int frame = 0; frame < 60 && run.game.GameMode == ModePlay; ++frame) {
            run.Frame();
            const PlayerCharacter& hero = run.hero();
            // The hero never stands in a cell that holds a block.
            ASSERT_TRUE(InsideGrid(hero.row, hero.col));
            ASSERT_EQ(play.LevelGrid[hero.row][hero.col], 0) << hero.row << "," << hero.col;
            mostBombs = std::max(mostBombs, play.Bombs.size());
            if (GridCell{hero.row, hero.col} != lastCell)
                ++cellsEntered;
            lastCell = {hero.row, hero.col};
        }
    }
    // One bomb every half second with a two-second fuse: never more than five lie.
    EXPECT_GE(mostBombs, 1u);
    EXPECT_LE(mostBombs, 5u);
    EXPECT_GT(cellsEntered, 0);
}

INSTANTIATE_TEST_SUITE_P(AllForty, ShippedLevel, testing::Range(1, 41));

// The free cells a walker can reach from the cell, through free cells.
std::array<std::array<bool, GridSize>, GridSize> ReachableFrom(const CellGrid& grid, GridCell start)
{
    std::array<std::array<bool, GridSize>, GridSize> reached{};
    std::deque<GridCell> frontier{start};
    reached[start.row][start.column] = true;
    while (!frontier.empty()) {
        const GridCell cell = frontier.front();
        frontier.pop_front();
        for (const GridCell step : {GridCell{1, 0}, GridCell{-1, 0}, GridCell{0, 1}, GridCell{0, -1}}) {
            const GridCell next{cell.row + step.row, cell.column + step.column};
            if (InsideGrid(next.row, next.column) && grid[next.row][next.column] == 0 &&
                !reached[next.row][next.column]) {
                reached[next.row][next.column] = true;
                frontier.push_back(next);
            }
        }
    }
    return reached;
}

// A minute of a hero standing still at the start: the monsters walk and roll
// only on free cells, and a walker with an open way to the hero finds it and
// hurts it. From level 21 on every level gives a walker that way; earlier
// ones may shelter the start behind crates, where the hero stands unharmed.
TEST_P(ShippedLevel, PlaysAMinuteWithTheHeroStandingStill)
{
    const int level = GetParam();
    PlayGame run;
    ASSERT_TRUE(run.Created());
    run.StartLevel(level, DATA_DIR);
    PlayState& play = run.play();
    ASSERT_EQ(play.LevelNumber, level);

    const auto reachable = ReachableFrom(play.LevelGrid, {play.Hero->row, play.Hero->col});
    const bool walkerCanReachHero = std::any_of(play.Monsters.begin(), play.Monsters.end(), [&](const auto& monster) {
        return !dynamic_cast<const CorridorMonster*>(monster.get()) && reachable[monster->row][monster->col];
    });
    if (level >= 21) {
        ASSERT_TRUE(walkerCanReachHero) << "no walker has an open way to the start";
    }
    bool hurt = false;
    for (int frame = 0; frame < 60 * 60 && run.game.GameMode == ModePlay; ++frame) {
        run.Frame();
        for (const auto& monster : play.Monsters) {
            ASSERT_TRUE(InsideGrid(monster->row, monster->col)) << monster->row << "," << monster->col;
            ASSERT_EQ(play.LevelGrid[monster->row][monster->col], 0) << monster->row << "," << monster->col;
        }
        hurt = hurt || play.Hero->health < 100;
    }
    if (walkerCanReachHero) {
        EXPECT_TRUE(hurt) << "a walker had an open way to the hero and never hurt it";
    }
}
