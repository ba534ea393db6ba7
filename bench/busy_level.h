#pragma once
// The busiest shipped level (the most blocks, monsters and flyers on its
// map) in play, as the play benchmarks run it: the hero starts in the middle
// of the maze, runs the lanes under held keys and lays a bomb every half
// second; a god bonus that never runs out keeps it alive, so every frame is a
// frame of play with blasts, debris and smoke in flight.
#include <algorithm>
#include <initializer_list>

#include "core/map_codes.h"
#include "core/random.h"
#include "game/level_grid.h"
#include "platform/headless_platform.h"
#include "platform/virtual_keys.h"
#include "shell/game_app.h"

namespace kollo2 {

// The shipped level with the most cells holding any of the given contents.
inline int LevelWithMost(std::initializer_list<CellContent> contents)
{
    int chosen = 1;
    int most = -1;
    for (int level = 1; level <= 40; ++level) {
        CellGrid map{};
        ReadLevelGrid(LevelMapPath(DATA_DIR, level), map);
        int count = 0;
        for (const auto& row : map)
            for (int32_t code : row)
                count += std::find(contents.begin(), contents.end(), CellContentOf(code)) != contents.end();
        if (count > most) {
            most = count;
            chosen = level;
        }
    }
    return chosen;
}

// The most blocks, monsters and flyers: the most work in a frame of play.
inline int BusiestLevel()
{
    return LevelWithMost({CellContent::Block, CellContent::Monster, CellContent::Flyer});
}

// The most blocks: the most to load and set up at a level start.
inline int LargestLevel() { return LevelWithMost({CellContent::Block}); }

struct PlayingGame {
    static constexpr float FrameStep = 1.0f / 60.0f;

    HeadlessPlatform platform;
    GameApp game{platform, DataFolder(DATA_DIR)};
    long frame = 0;

    // Without a display the frames go to the recording device; with one,
    // through OpenGL into its window at the given screen size.
    PlayingGame(int level, ShellPlatform* display = nullptr, int width = 800, int height = 600)
        : platform(1000, display)
    {
        game.options.musicOn = 0;
        game.options.screenWidth = width;
        game.options.screenHeight = height;
        game.ApplyScreenSize();
        game.Create();
        StartLevel(level);
    }

    // The level-start cycle for the level, then play under the god bonus
    // with a clock that does not run out and the space bar held.
    void StartLevel(int level)
    {
        game.play.LevelNumber = level - 1; // the level start adds one
        game.play.GameRunning = true;
        game.LoadLevel();
        game.GameMode = ModePlay;
        GameRandom::Seed(7);
        game.play.ActiveBonuses.clear();
        game.play.AddActiveBonus(God, "god.x", 0.11f, 1e9f);
        game.play.TimeLeft = 1e9f;
        platform.input.keys[Vk::Space] = true;
        PutHeroInTheMiddle();
    }

    // On the free cell nearest the maze's middle: from the start, in a corner,
    // its bombs find few crates and the frame holds few effects; in the middle
    // they break crates all around, as in the thick of play.
    void PutHeroInTheMiddle()
    {
        const int middle = GridSize / 2;
        for (int reach = 0; reach < middle; ++reach)
            for (int row = middle - reach; row <= middle + reach; ++row)
                for (int column = middle - reach; column <= middle + reach; ++column)
                    if (game.play.LevelGrid[row][column] == 0) {
                        game.play.Hero->PutOnCell(row, column);
                        return;
                    }
    }

    // A new arrow each second, so the hero keeps running somewhere.
    void Steer()
    {
        static constexpr int ArrowKeys[] = {Vk::Left, Vk::Up, Vk::Right, Vk::Down};
        if (frame % 60 == 0) {
            for (int key : ArrowKeys)
                platform.input.keys[key] = false;
            platform.input.keys[ArrowKeys[(frame / 60) % 4]] = true;
        }
        ++frame;
    }
};

} // namespace kollo2
