// CPU time of one frame of play on the busiest shipped level: the play
// update alone, and the update with the drawing of the frame into the
// recording device; and the worst frame for the monsters' path search, every
// walking monster replanning in it. Run from the build folder:
// build/bench/bench_play_bench.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "actors/monsters/corridor_monster.h"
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

// Every walker has used up its path and its replan wait, so each one chooses
// a target and searches in this frame.
void BM_PlayUpdateEveryMonsterReplanning(benchmark::State& state)
{
    PlayingGame& g = Game();
    double walkers = 0.0; // replanning in a frame, on average: bombs kill some now and then
    for (auto _ : state) {
        g.Steer();
        for (auto& monster : g.game.play.Monsters) {
            if (monster->Killed() || dynamic_cast<CorridorMonster*>(monster.get()))
                continue;
            monster->SetState(MonsterState::Moving);
            monster->pathLength = 0;
            monster->replanTimer = 1.0f;
            monster->waypoint = monster->body.motion.position;
            ++walkers;
        }
        g.game.ElapsedTime = FrameStep;
        g.game.Update();
        g.platform.Recording()->Reset();
    }
    state.counters["walkers"] = benchmark::Counter(walkers, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayUpdateEveryMonsterReplanning)->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace

BENCHMARK_MAIN();
