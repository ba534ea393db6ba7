// CPU time of one frame of play on the busiest shipped level: the play
// update alone, and the update with the drawing of the frame into the
// recording device. Run from the build folder: build/bench/bench_play_bench.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "busy_level.h"

using namespace kollo2;

namespace {
constexpr float FrameStep = PlayingGame::FrameStep;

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
