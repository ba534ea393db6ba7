// Forty walking monsters all replanning in the same frame on the busiest
// shipped level (the one with most monsters), as happens when a level starts:
// their whole update, and the path search alone. Needs the generated data.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/blocks/block_factory.h"
#include "actors/catalogue.h"
#include "actors/monsters/monster.h"
#include "core/random.h"
#include "game/level_grid.h"
#include "platform/recording_device.h"
#include "render/model_cache.h"
#include "render/texture_cache.h"

using namespace kollo2;

namespace {
// This is the upper bound on monsters placed: MonsterCells tops up to it and trims down to it.
constexpr int kMonsters = 40;
constexpr float kFrame = 1.0f / 60.0f;
// DATA_DIR must be defined when compiling. Every level, model and texture path below is built from
// it.
const std::string kData = DATA_DIR;

// Codes 101 to 199, both included, count as monsters.
bool IsMonsterCode(int code) { return code >= 101 && code <= 199; }

// The level with the most monster codes, the later one on a tie.
int BusiestLevel()
{
    // Levels 1 to 40 are scanned. Because most starts at -1 and the test is >=, level 1 is taken
    // first, and a later level with an equal count replaces it. For example, 5 monsters on level 3
    // and 5 on level 9 give 9.
    int best = 1, most = -1;
    for (int level = 1; level <= 40; ++level) {
        CellGrid codes{};
        ReadLevelGrid(LevelMapPath(kData, level), codes);
        int count = 0;
        for (const auto& line : codes)
            for (int32_t code : line)
                count += IsMonsterCode(code);
        if (count >= most) {
            most = count;
            best = level;
        }
    }
    return best;
}

// Answers the MonsterWorld queries with fixed values: the hero is never hurt and always at health
// 100, the level is never complete, there is no god mode, and all four delays share one idle
// countdown.
class BenchWorld : public MonsterWorld {
public:
    explicit BenchWorld(int level)
    {
        textures.model = TextureCache(100, kData + "/model");
        textures.sprite = TextureCache(500, kData + "/textures");
        LoadCatalogue(catalogue, LevelBlockFilePath(kData, level), kData);
        // codes keeps the raw level codes, including the hero and monster markers. grid, filled
        // below, is the view the monsters plan on.
        ReadLevelGrid(LevelMapPath(kData, level), codes);
        // The grid as level start leaves it: blocks walked on and everything
        // that is not a block free.
        for (int r = 0; r < GridSize; ++r) {
            for (int c = 0; c < GridSize; ++c) {
                const BlockDescription* block = catalogue.BlockOfCode(codes[r][c]);
                // A cell keeps its code only when the catalogue knows it as a block that is not
                // walked on. Unknown codes, monster and hero markers, and walked-on blocks all
                // become 0.
                grid[r][c] = block && !IsWalkedOn(block->kind) ? codes[r][c] : 0;
                // Code 99 marks the hero. Without it heroCell stays {1, 1`}`; with several, the
                // last one in row-major order wins.
                if (codes[r][c] == 99)
                    heroCell = {r, c};
            }
        }
        // The hero stands at its cell's centre at height 20, the same height Pack gives the
        // monsters.
        hero.motion.position = CellCentre(heroCell.row, heroCell.column, 20.0f);
    }

    RecordingDevice device;
    TextureCaches textures;
    ModelCache models{kData + "/model"};
    Catalogue catalogue;
    CellGrid codes{}, grid{};
    Countdown idleTimer, effectTick;
    AnimatedModel hero;
    GridCell heroCell{1, 1};
    std::vector<SpriteEffect> effects, decals;

    Device& GetDevice() override { return device; }
    TextureCaches& Textures() override { return textures; }
    ModelCache& Models() override { return models; }
    EffectContext Effects() override { return {device, textures.sprite, effectTick, effects, decals}; }
    const CellGrid& LevelGrid() const override { return grid; }
    int Random(int low, int high) override { return GameRandom::Range(low, high); }
    bool LevelCompleteFlag() const override { return false; }
    const Countdown& BonusTick() const override { return idleTimer; }
    const Countdown& GameOverDelay() const override { return idleTimer; }
    const Countdown& TimeOverDelay() const override { return idleTimer; }
    const Countdown& LevelCompleteDelay() const override { return idleTimer; }
    bool GodActive() const override { return false; }
    const AnimatedModel& Hero() const override { return hero; }
    GridCell HeroCell() const override { return heroCell; }
    int HeroHealth() const override { return 100; }
    void HurtHero(int) override {}
    void AddFlyerProjectile(const SpriteEffect&) override {}
    void PlaySoftSound(const std::string&) override {}
};

// The level's own monster cells first, then free cells spread over the map.
std::vector<GridCell> MonsterCells(const BenchWorld& world)
{
    // spare collects the free cells whose row-major index r * GridSize + c is a multiple of 7,
    // which spreads them over the map.
    std::vector<GridCell> cells, spare;
    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c) {
            if (IsMonsterCode(world.codes[r][c]))
                cells.push_back({r, c});
            else if (world.grid[r][c] == 0 && (r * GridSize + c) % 7 == 0)
                spare.push_back({r, c});
        }
    }
    // Tops the list up to kMonsters by stepping through spare with a stride of 13, wrapping
    // around. For example, with 10 spare cells, i = 0, 1 and 2 pick cells 0, 3 and 6.
    for (size_t i = 0; cells.size() < kMonsters && i < spare.size(); ++i)
        cells.push_back(spare[(i * 13) % spare.size()]);
    // Trims the list when the level itself holds more than kMonsters monster cells.
    cells.resize(std::min<size_t>(cells.size(), kMonsters));
    return cells;
}

struct Pack {
    BenchWorld world;
    std::vector<std::unique_ptr<Monster>> monsters;
    std::vector<Vector3> starts;

    // The world is built on the busiest level before the body runs, so MonsterCells sees its codes
    // and grid.
    Pack() : world(BusiestLevel())
    {
        // Seeding before the monsters are made repeats the same approachSide values on every run.
        GameRandom::Seed(1);
        for (GridCell cell : MonsterCells(world)) {
            const Vector3 at = CellCentre(cell.row, cell.column, 20.0f);
            auto& monster = monsters.emplace_back(std::make_unique<Monster>(world, "monster1.mdl", at.x, at.y, at.z));
            monster->approachSide = 1 + GameRandom::Range(0, 3);
            monster->ResetSpeed();
            starts.push_back(at);
        }
    }

    // Back where they started, each with its path used up, so the next update plans.
    void ReadyToReplan()
    {
        for (size_t i = 0; i < monsters.size(); ++i) {
            Monster& monster = *monsters[i];
            // The previous iteration moved the monsters. Putting body and waypoint back at the
            // start makes each iteration plan from the same place.
            monster.body.motion.position = monster.waypoint = starts[i];
            monster.pathLength = 0;
            monster.replanTimer = 1.0f;
        }
    }
};

// Times the reset too, then one AdvanceFrame and one Update per monster with a 1/60 s step. The
// comment above ReadyToReplan gives why this makes every monster plan in that update.
void EveryMonsterReplansInOneFrame(benchmark::State& state)
{
    Pack pack;
    for (auto _ : state) {
        pack.ReadyToReplan();
        for (auto& monster : pack.monsters) {
            monster->body.AdvanceFrame(kFrame);
            monster->Update(kFrame);
        }
        // Keeps the first monster's path length observable, so the work feeding it is not dropped.
        benchmark::DoNotOptimize(pack.monsters.front()->pathLength);
    }
    state.counters["monsters"] = static_cast<double>(pack.monsters.size());
    // Reports the size of one Monster object next to the monster count.
    state.counters["monster_bytes"] = sizeof(Monster);
}

// Calls FindPath straight to the hero's cell with no reset and no Update, so only the search is
// timed.
void EveryMonsterSearchesToTheHero(benchmark::State& state)
{
    Pack pack;
    const GridCell hero = pack.world.heroCell;
    for (auto _ : state) {
        for (auto& monster : pack.monsters)
            monster->FindPath(hero.row, hero.column);
        benchmark::DoNotOptimize(pack.monsters.front()->pathLength);
    }
    state.counters["monsters"] = static_cast<double>(pack.monsters.size());
}
} // namespace

// Both benchmarks report in microseconds. Each builds its own Pack, so level loading stays outside
// the timed loop.
BENCHMARK(EveryMonsterReplansInOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(EveryMonsterSearchesToTheHero)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
