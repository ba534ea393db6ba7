// Wall time of one whole frame of play on the busiest shipped level drawn
// through OpenGL (update, draw, present), at 800 by 600 and 1024 by 768. On
// the test machines that is Mesa's software rasteriser; a display is needed
// (xvfb-run will do). Vertical sync is off so the figure is the frame's cost.
// Run from the build folder: xvfb-run -a build/bench/bench_play_gl_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "busy_level.h"
#include "platform/sdl_shell_platform.h"

using namespace kollo2;

namespace {
void BM_PlayFrameOnOpenGl(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto display = std::make_unique<SdlShellPlatform>();
    display->SetVsync(false);
    auto g = std::make_unique<PlayingGame>(BusiestLevel(), display.get(), width, height);
    if (!g->game.Ready()) {
        state.SkipWithError("the game could not open its OpenGL device (is there a display?)");
        return;
    }
    // Some seconds of play first, so blasts, debris and smoke are in flight.
    for (int i = 0; i < 300; ++i) {
        g->Steer();
        g->game.ElapsedTime = PlayingGame::FrameStep;
        g->game.Update();
    }
    for (auto _ : state) {
        g->Steer();
        g->game.ElapsedTime = PlayingGame::FrameStep;
        g->game.Update();
        g->game.Draw();
        g->game.device()->Present();
    }
    state.counters["effects"] = static_cast<double>(g->game.play.EffectList.size() + g->game.play.SmokeList.size() +
                                                    g->game.play.DebrisGroups.size());
    state.counters["bombs"] = static_cast<double>(g->game.play.Bombs.size());
    g.reset();
}
BENCHMARK(BM_PlayFrameOnOpenGl)
    ->Args({800, 600})
    ->Args({1024, 768})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();
} // namespace

BENCHMARK_MAIN();
