// CPU time of one frame of play on the busiest shipped level (the most
// blocks, monsters and flyers on its map): the play update alone, and the
// update with the drawing of the frame into the recording device. The hero
// runs the lanes under held keys and lays a bomb every half second; a god
// bonus that never runs out keeps it alive, so every frame is a frame of
// play. Run from the build folder: build/bench/bench_play_bench.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/random.h"
#include "game/level_grid.h"
#include "platform/headless_platform.h"
#include "platform/virtual_keys.h"
#include "shell/game_app.h"

using namespace kollo2;

namespace {
constexpr float FrameStep = 1.0f / 60.0f;
constexpr int ArrowKeys[] = {Vk::Left, Vk::Up, Vk::Right, Vk::Down};

int BusiestLevel()
{
    int busiest = 1;
    int most = -1;
    for (int level = 1; level <= 40; ++level) {
        CellGrid map{};
        ReadGrid(LevelMapPath(DATA_DIR, level), map);
        int objects = 0;
        for (const auto& row : map)
            for (int32_t code : row) {
                CellContent content = CellContentOf(code);
                objects += content == CellContent::Block || content == CellContent::Monster ||
                           content == CellContent::Flyer;
            }
        if (objects > most) {
            most = objects;
            busiest = level;
        }
    }
    return busiest;
}

struct PlayingGame {
    HeadlessPlatform platform{1000};
    GameApp game{platform};
    long frame = 0;

    explicit PlayingGame(int level)
    {
        std::filesystem::current_path(DATA_DIR);
        game.options.musicOn = 0;
        game.Create();
        game.play.LevelNumber = level - 1;
        game.play.GameRunning = true;
        game.LoadLevel();
        game.GameMode = ModePlay;
        GameRandom::Seed(7);
        game.play.AddActiveBonus(God, "god.x", 0.11f, 1e9f);
        game.play.TimeLeft = 1e9f;
        platform.input.keys[Vk::Space] = true;
    }

    // A new arrow each second, so the hero keeps running somewhere.
    void Steer()
    {
        if (frame % 60 == 0) {
            for (int key : ArrowKeys)
                platform.input.keys[key] = false;
            platform.input.keys[ArrowKeys[(frame / 60) % 4]] = true;
        }
        ++frame;
    }
};

PlayingGame& Game()
{
    static PlayingGame* game = [] {
        int level = BusiestLevel();
        std::fprintf(stderr, "play benchmark: level %d\n", level);
        return new PlayingGame(level);
    }();
    return *game;
}

void BM_PlayUpdate(benchmark::State& state)
{
    PlayingGame& g = Game();
    for (auto _ : state) {
        g.Steer();
        g.game.ElapsedTime = FrameStep;
        g.game.Update();
        g.platform.Recording()->Reset();
    }
}
BENCHMARK(BM_PlayUpdate)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_PlayUpdateAndDraw(benchmark::State& state)
{
    PlayingGame& g = Game();
    for (auto _ : state) {
        g.Steer();
        g.game.ElapsedTime = FrameStep;
        g.game.Update();
        g.game.Draw();
        // The recording device keeps every call; forget them each frame.
        g.platform.Recording()->Reset();
    }
}
BENCHMARK(BM_PlayUpdateAndDraw)->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace

BENCHMARK_MAIN();
