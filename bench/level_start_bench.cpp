// The level-start cycle on the largest shipped level (the most blocks): from
// the loading screen, through loading the level's models, meshes, textures,
// sounds and music, to the first frame of play drawn. On the recording
// device it is the game's own work; through OpenGL at 1024 by 768 it adds the
// uploads and the driver (Mesa's software rasteriser on the test machines;
// a display is needed, xvfb-run will do, else that one is skipped).
// Run from the build folder: xvfb-run -a build/bench/bench_level_start_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "busy_level.h"
#include "platform/sdl_shell_platform.h"

using namespace kollo2;

namespace {
void LevelStartCycle(benchmark::State& state, PlayingGame& g)
{
    const int level = LargestLevel();
    for (auto _ : state) {
        g.StartLevel(level);
        g.game.ElapsedTime = PlayingGame::FrameStep;
        g.game.Update();
        g.game.Draw();
        g.game.device()->Present();
        if (g.platform.Recording())
            g.platform.Recording()->Reset();
    }
    state.counters["level"] = level;
    state.counters["blocks"] = static_cast<double>(g.game.play.Blocks.size());
}

void BM_LevelStart(benchmark::State& state)
{
    PlayingGame g(1);
    LevelStartCycle(state, g);
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_LevelStartOnOpenGl(benchmark::State& state)
{
    auto display = std::make_unique<SdlShellPlatform>();
    display->SetVsync(false);
    auto g = std::make_unique<PlayingGame>(1, display.get(), 1024, 768);
    if (!g->game.Ready()) {
        state.SkipWithError("the game could not open its OpenGL device (is there a display?)");
        return;
    }
    LevelStartCycle(state, *g);
    g.reset();
}
BENCHMARK(BM_LevelStartOnOpenGl)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
