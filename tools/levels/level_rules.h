#pragma once
// What makes a level playable, checked on a level as the game builds it from
// its map and catalogue: every code resolves, the border is closed, the start
// cell is sound, every fuel container can be reached (breaking breakable
// blocks on the way) and the walk to all of them fits the level clock.
#include <array>
#include <string>
#include <vector>

constexpr int kGridSize = 30;
using CodeGrid = std::array<std::array<int, kGridSize>, kGridSize>;

// What the checks need of one block description.
struct BlockFacts {
    int kind = 0;
    bool breakable = true;   // the description's flag
    bool offCentre = false;  // a description offset moves it off its cell centre
    bool hasFiles = true;    // names every mesh and texture its kind draws with
};

struct LevelFacts {
    CodeGrid codes{};                 // the map file as read
    std::vector<BlockFacts> blocks;   // the block catalogue: level blocks, then advanced blocks
    int levelBlockCount = 0;
    std::vector<int> monsterKinds;    // the monster catalogue's kinds
    int flyerCount = 0;
    bool walkerMustReachStart = false; // a walking monster must have an open way to the start
    int startMargin = 0;               // cells the start must lie in from the border (0: anywhere)
};

// Timing of the route estimate.
constexpr double kRunSpeed = 260;          // hero, units per second
constexpr double kCellSize = 70;
constexpr double kLevelClock = 180;        // seconds
constexpr double kBreakSeconds = 4;        // lay a bomb, step aside, wait the 2 s fuse, come back
constexpr double kRouteShareOfClock = 0.6; // the walk may use at most this share of the clock
constexpr int kMonsterStartDistance = 3;   // no enemy within this many cells (rows or columns) of the start
constexpr int kOpenStartFromLevel = 21;    // from here on a still hero is found by the walkers
constexpr int kWalkerWaySteps = 40;        // how far along free cells that walker may start
// The follow camera shows about six cells on each side of the hero: a start
// this far in opens on the maze rather than the sky beyond its edge.
constexpr int kStartMargin = 6;

enum class CellUse { Free, Wall, Breakable };

struct LevelReport {
    std::vector<std::string> problems;
    double routeSeconds = 0;
    int fuelContainers = 0, monsters = 0, flyers = 0;
    bool Passed() const { return problems.empty(); }
};

// The description a block code stands for, or nullptr.
const BlockFacts* BlockOf(const LevelFacts& level, int code);
// How the hero meets the cell once level start has placed the blocks.
CellUse UseOf(const LevelFacts& level, int code);
// Seconds to walk from the start through every fuel container (nearest first),
// breaking blocks on the way; negative when some container cannot be reached.
double RouteSeconds(const LevelFacts& level);
LevelReport CheckLevel(const LevelFacts& level);
// Over the whole game: every block kind 0..8, every monster and flyer of the
// catalogue and both monster classes appear in some level.
std::vector<std::string> CoverageProblems(const std::vector<LevelFacts>& levels);
