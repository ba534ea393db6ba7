/*
 * Checks one level's code grid against its catalogue and against play rules, and estimates the
 * time a hero needs to collect every fuel container. UseOf turns each code into Free, Wall or
 * Breakable through BlockOf, and every check and both searches see the map only through it.
 * CheckLevel runs the checks in a fixed order and appends plain-text problems to one LevelReport,
 * so the report lists them in that order. RouteSeconds chains one timed search per fuel container
 * on its own copy of the level, and CoverageProblems looks across many levels for catalogue
 * entries no level uses.
 */
#include "level_rules.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <queue>
#include <set>
#include <sstream>

#include "core/map_codes.h"

using kollo2::FlyerCodes;
using kollo2::MonsterCodes;

namespace {
struct Cell {
    int row, col;
};

bool IsBlockCode(int code) { return kollo2::CellContentOf(code) == kollo2::CellContent::Block; }
bool IsMonsterCode(int code) { return MonsterCodes.Holds(code); }
bool IsFlyerCode(int code) { return FlyerCodes.Holds(code); }
bool IsFuelCode(int code) { return kollo2::FuelContainerCodes.Holds(code); }
constexpr int kStartCode = kollo2::HeroStartCode;

bool Inside(int row, int col) { return row >= 0 && row < kGridSize && col >= 0 && col < kGridSize; }

// Location prefix shared by every per-cell problem text, for example "row 3 column 12".
std::string At(int row, int col)
{
    return "row " + std::to_string(row) + " column " + std::to_string(col);
}

// Visits cells in row-major order, row 0 first, so problems found per cell are reported in reading
// order.
void ForEachCell(const std::function<void(int, int)>& visit)
{
    for (int row = 0; row < kGridSize; ++row)
        for (int col = 0; col < kGridSize; ++col)
            visit(row, col);
}

// Seconds from one cell to every other: a step costs the run across one
// cell, plus the time to blow up a block standing in the way.
struct TravelMap {
    std::array<std::array<double, kGridSize>, kGridSize> seconds;
    std::array<std::array<int, kGridSize>, kGridSize> cameFrom; // index of the previous cell, -1 at the start
};

// Dijkstra search from one cell over the four orthogonal neighbours. Entering a cell costs
// kCellSize / kRunSpeed, 70 / 260 ≈ 0.27 s, plus kBreakSeconds when that cell is Breakable, so
// crossing one crate costs about 4.27 s. Wall cells are never entered and stay at infinity. The
// cost belongs to the cell entered, so the content of the cell the search starts from never
// counts.
TravelMap TravelTimes(const LevelFacts& level, Cell from)
{
    constexpr double kUnreached = std::numeric_limits<double>::infinity();
    TravelMap map;
    auto& seconds = map.seconds;
    for (auto& row : seconds)
        row.fill(kUnreached);
    for (auto& row : map.cameFrom)
        row.fill(-1);
    using Entry = std::pair<double, int>;
    // Min-heap ordered by seconds first; each cell is packed as row * kGridSize + col.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    seconds[from.row][from.col] = 0;
    open.push({0, from.row * kGridSize + from.col});
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const auto [time, index] = open.top();
        open.pop();
        const int row = index / kGridSize, col = index % kGridSize;
        // A cell can sit in the heap several times after its time improved; only the entry
        // matching its best time is expanded, and stale ones are dropped.
        if (time > seconds[row][col])
            continue;
        for (const auto& step : steps) {
            const int r = row + step[0], c = col + step[1];
            if (!Inside(r, c))
                continue;
            const CellUse use = UseOf(level, level.codes[r][c]);
            if (use == CellUse::Wall)
                continue;
            const double next = time + kCellSize / kRunSpeed + (use == CellUse::Breakable ? kBreakSeconds : 0);
            if (next < seconds[r][c]) {
                seconds[r][c] = next;
                // The predecessor changes only on a strict improvement, so on equal times the
                // first cell popped keeps it, and RouteSeconds follows that path back.
                map.cameFrom[r][c] = index;
                open.push({next, r * kGridSize + c});
            }
        }
    }
    return map;
}

// Collects matching cells in row-major order; RouteSeconds depends on that order when it takes the
// first start and when min_element settles ties between equally near containers.
std::vector<Cell> CellsWhere(const LevelFacts& level, bool (*test)(int))
{
    std::vector<Cell> cells;
    ForEachCell([&](int row, int col) {
        if (test(level.codes[row][col]))
            cells.push_back({row, col});
    });
    return cells;
}

bool IsStart(int code) { return code == kStartCode; }

// A cell resolves when its code is empty, the start, a fuel container, a block with a catalogue
// entry, a monster whose catalogue kind is 0 or 1, or a flyer below flyerCount. Each later test
// overwrites resolves, so a code held by several code sets ends on the last test that matches. A
// block that exists but lacks files gets its own problem and is not also reported as naming
// nothing.
void CheckCodes(const LevelFacts& level, LevelReport& report)
{
    ForEachCell([&](int row, int col) {
        const int code = level.codes[row][col];
        bool resolves = code == 0 || code == kStartCode || IsFuelCode(code);
        if (IsBlockCode(code)) {
            const BlockFacts* block = BlockOf(level, code);
            resolves = block != nullptr;
            if (block && !block->hasFiles)
                report.problems.push_back(At(row, col) + ": code " + std::to_string(code) +
                                          " names a block without its mesh or texture files");
        }
        if (IsMonsterCode(code)) {
            const std::size_t index = std::size_t(MonsterCodes.EntryOf(code));
            resolves = index < level.monsterKinds.size() && (level.monsterKinds[index] == 0 || level.monsterKinds[index] == 1);
        }
        if (IsFlyerCode(code))
            resolves = FlyerCodes.EntryOf(code) < level.flyerCount;
        if (!resolves)
            report.problems.push_back(At(row, col) + ": code " + std::to_string(code) + " names nothing in the catalogue");
    });
}

void CheckBorder(const LevelFacts& level, LevelReport& report)
{
    ForEachCell([&](int row, int col) {
        const bool border = row == 0 || col == 0 || row == kGridSize - 1 || col == kGridSize - 1;
        // Any border cell the hero could stand on counts, including empty, monster, fuel and start
        // cells and blocks of kinds 5 to 8, since UseOf calls all of them Free.
        if (border && UseOf(level, level.codes[row][col]) == CellUse::Free)
            report.problems.push_back(At(row, col) + ": the border is open");
    });
}

void CheckStart(const LevelFacts& level, Cell start, LevelReport& report)
{
    bool freeNeighbour = false;
    // A neighbour outside the grid is never free, so a start on the border can pass only through
    // an inner neighbour.
    for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int r = start.row + dr, c = start.col + dc;
        freeNeighbour = freeNeighbour || (Inside(r, c) && UseOf(level, level.codes[r][c]) == CellUse::Free);
    }
    if (!freeNeighbour)
        report.problems.push_back("the start cell has no free neighbour");
    // Smallest distance to any edge: a start at row 4, column 15 gives 4, which fails a
    // startMargin of 6. A startMargin of 0 never fails.
    const int fromBorder = std::min({start.row, start.col, kGridSize - 1 - start.row, kGridSize - 1 - start.col});
    if (fromBorder < level.startMargin)
        report.problems.push_back("the start cell is " + std::to_string(fromBorder) + " cells from the border, fewer than " +
                                  std::to_string(level.startMargin));
    ForEachCell([&](int row, int col) {
        const int code = level.codes[row][col];
        const bool enemy = IsMonsterCode(code) || IsFlyerCode(code);
        // The test is a square, not a diamond: with kMonsterStartDistance 3, an enemy 3 rows and 3
        // columns away fails, one 4 rows away passes.
        if (enemy && std::abs(row - start.row) <= kMonsterStartDistance && std::abs(col - start.col) <= kMonsterStartDistance)
            report.problems.push_back(At(row, col) + ": an enemy starts within " + std::to_string(kMonsterStartDistance) +
                                      " cells of the start");
    });
}
// A line of walls just inside the border, or anywhere across the play area,
// wastes a whole row or column of it.
void CheckWallLines(const LevelFacts& level, LevelReport& report)
{
    for (int line = 1; line < kGridSize - 1; ++line) {
        bool rowWalled = true, columnWalled = true;
        for (int along = 1; along < kGridSize - 1; ++along) {
            rowWalled = rowWalled && UseOf(level, level.codes[line][along]) == CellUse::Wall;
            columnWalled = columnWalled && UseOf(level, level.codes[along][line]) == CellUse::Wall;
        }
        if (rowWalled)
            report.problems.push_back("row " + std::to_string(line) + " is a wall from end to end");
        if (columnWalled)
            report.problems.push_back("column " + std::to_string(line) + " is a wall from end to end");
    }
}

bool IsWalker(const LevelFacts& level, int code)
{
    const std::size_t index = std::size_t(MonsterCodes.EntryOf(code));
    // A walker here is a monster code whose catalogue kind is 0; a monster code past the catalogue
    // is never one.
    return IsMonsterCode(code) && index < level.monsterKinds.size() && level.monsterKinds[index] == 0;
}

// Walkers hunt on free cells only, and give up on a hero too many steps
// away: some walker must have a short way to the start without any block in
// it, or a hero standing still is never found.
void CheckWalkerWay(const LevelFacts& level, Cell start, LevelReport& report)
{
    std::array<std::array<int, kGridSize>, kGridSize> steps;
    for (auto& row : steps)
        row.fill(-1);
    // Breadth-first search from the start through Free cells only, so steps holds the fewest
    // moves; it ends as soon as any walker cell is dequeued. Monster cells are not blocks, so
    // UseOf calls them Free and the search can step onto them.
    std::deque<Cell> frontier{start};
    steps[start.row][start.col] = 0;
    while (!frontier.empty()) {
        const Cell cell = frontier.front();
        frontier.pop_front();
        if (IsWalker(level, level.codes[cell.row][cell.col]))
            return;
        // Cells at exactly kWalkerWaySteps moves are still tested for a walker but not expanded,
        // so a walker 40 steps away passes and one 41 steps away does not.
        if (steps[cell.row][cell.col] == kWalkerWaySteps)
            continue;
        for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int r = cell.row + dr, c = cell.col + dc;
            if (Inside(r, c) && steps[r][c] < 0 && UseOf(level, level.codes[r][c]) == CellUse::Free) {
                steps[r][c] = steps[cell.row][cell.col] + 1;
                frontier.push_back({r, c});
            }
        }
    }
    report.problems.push_back("no walking monster has an open way of at most " + std::to_string(kWalkerWaySteps) +
                              " steps to the start");
}
} // namespace

// Gives nullptr when BlockEntryOfCode rejects the code, when a level-block code points past
// levelBlockCount, or when the entry lies beyond the blocks supplied.
const BlockFacts* BlockOf(const LevelFacts& level, int code)
{
    const int entry = kollo2::BlockEntryOfCode(code, level.levelBlockCount);
    if (entry < 0)
        return nullptr;
    const std::size_t index = std::size_t(entry);
    // Codes 1..98 name only the level's own blocks.
    if (kollo2::LevelBlockCodes.Holds(code) && index >= std::size_t(level.levelBlockCount))
        return nullptr;
    return index < level.blocks.size() ? &level.blocks[index] : nullptr;
}

// Order matters: a code that is not a block is Free before any lookup, a block without a
// description is Wall, kinds 5 to 8 are Free even when off centre or code 1, and only after that
// do code 1 and offset blocks become Wall. Kind 2 is always Breakable and kind 3 never, whatever
// its flag; other kinds follow the breakable flag.
CellUse UseOf(const LevelFacts& level, int code)
{
    if (!IsBlockCode(code))
        return CellUse::Free;
    const BlockFacts* block = BlockOf(level, code);
    if (!block)
        return CellUse::Wall;
    if (block->kind >= 5 && block->kind <= 8)
        return CellUse::Free; // walked on: level start clears the cell
    // A blast never enters a cell holding 1, and misses a block set off its centre.
    if (code == 1 || block->offCentre)
        return CellUse::Wall;
    const bool breakable = block->kind == 2 || (block->kind != 3 && block->breakable);
    return breakable ? CellUse::Breakable : CellUse::Wall;
}

// Greedy nearest-first tour: from the current cell, run TravelTimes, go to the cheapest remaining
// container, add its time and continue from there. Without a start it returns -1, without
// containers 0, and with several starts it uses the first in row-major order. The sum is not
// always the shortest tour through all containers.
double RouteSeconds(const LevelFacts& level)
{
    const std::vector<Cell> starts = CellsWhere(level, IsStart);
    if (starts.empty())
        return -1;
    // Blocks broken on one leg stay broken for the next ones.
    LevelFacts walked = level;
    std::vector<Cell> left = CellsWhere(level, IsFuelCode);
    Cell here = starts.front();
    double total = 0;
    while (!left.empty()) {
        const TravelMap map = TravelTimes(walked, here);
        const auto nearest = std::min_element(left.begin(), left.end(), [&](Cell a, Cell b) {
            return map.seconds[a.row][a.col] < map.seconds[b.row][b.col];
        });
        const double leg = map.seconds[nearest->row][nearest->col];
        // The nearest container being unreachable means every remaining one is, so one infinite
        // leg ends the whole estimate.
        if (leg == std::numeric_limits<double>::infinity())
            return -1;
        // Walks the predecessor chain back to the start and empties each Breakable cell the leg
        // crossed, so later TravelTimes calls no longer charge kBreakSeconds for it. The chain
        // begins one cell before the container, which keeps its code.
        for (int index = map.cameFrom[nearest->row][nearest->col]; index >= 0;) {
            const int row = index / kGridSize, col = index % kGridSize;
            if (UseOf(walked, walked.codes[row][col]) == CellUse::Breakable)
                walked.codes[row][col] = 0;
            index = map.cameFrom[row][col];
        }
        total += leg;
        here = *nearest;
        // Erasing in place keeps the rest in row-major order for later tie-breaks.
        left.erase(nearest);
    }
    return total;
}

// Counts first, then code resolution, border, start checks, walker way, fuel presence, route and
// wall lines; the start and walker checks run only with exactly one start cell.
LevelReport CheckLevel(const LevelFacts& level)
{
    LevelReport report;
    report.fuelContainers = int(CellsWhere(level, IsFuelCode).size());
    report.monsters = int(CellsWhere(level, IsMonsterCode).size());
    report.flyers = int(CellsWhere(level, IsFlyerCode).size());
    CheckCodes(level, report);
    CheckBorder(level, report);
    const std::vector<Cell> starts = CellsWhere(level, IsStart);
    if (starts.size() != 1)
        report.problems.push_back("the map has " + std::to_string(starts.size()) + " start cells, not one");
    else
        CheckStart(level, starts.front(), report);
    if (starts.size() == 1 && level.walkerMustReachStart)
        CheckWalkerWay(level, starts.front(), report);
    if (report.fuelContainers == 0)
        report.problems.push_back("the map has no fuel container");
    report.routeSeconds = RouteSeconds(level);
    // Without a start RouteSeconds is also -1, but that case is already reported by the start
    // count, so this text is added only for a single start.
    if (report.routeSeconds < 0 && starts.size() == 1)
        report.problems.push_back("some fuel container cannot be reached from the start");
    // With the header's values the limit is 0.6 × 180 = 108 s: a 110 s route is reported, a 108 s
    // one is not, and a negative result never is.
    if (report.routeSeconds > kRouteShareOfClock * kLevelClock) {
        std::ostringstream text;
        text << "the route to every fuel container takes " << report.routeSeconds << " s, more than "
             << kRouteShareOfClock * kLevelClock << " s of the " << kLevelClock << " s clock";
        report.problems.push_back(text.str());
    }
    CheckWallLines(level, report);
    return report;
}

// Unions what all levels use; each catalogue size is the largest any level declares. Monster
// entries are matched as codes 101 upward and flyers as 201 upward, so with three monsters in the
// largest catalogue, codes 101, 102 and 103 must each appear in some level. Block kinds count only
// for codes BlockOf resolves.
std::vector<std::string> CoverageProblems(const std::vector<LevelFacts>& levels)
{
    std::set<int> blockKinds, monsterCodes, monsterKinds, flyerCodes;
    std::size_t monsterCatalogue = 0;
    int flyerCatalogue = 0;
    for (const LevelFacts& level : levels) {
        monsterCatalogue = std::max(monsterCatalogue, level.monsterKinds.size());
        flyerCatalogue = std::max(flyerCatalogue, level.flyerCount);
        ForEachCell([&](int row, int col) {
            const int code = level.codes[row][col];
            if (const BlockFacts* block = BlockOf(level, code))
                blockKinds.insert(block->kind);
            // Only monsters inside this level's own catalogue count, both for their code and for
            // their class.
            if (IsMonsterCode(code) && std::size_t(MonsterCodes.EntryOf(code)) < level.monsterKinds.size()) {
                monsterCodes.insert(code);
                monsterKinds.insert(level.monsterKinds[std::size_t(MonsterCodes.EntryOf(code))]);
            }
            if (IsFlyerCode(code))
                flyerCodes.insert(code);
        });
    }
    std::vector<std::string> problems;
    for (int kind = 0; kind <= 8; ++kind)
        if (!blockKinds.count(kind))
            problems.push_back("no level uses a block of kind " + std::to_string(kind));
    for (std::size_t i = 0; i < monsterCatalogue; ++i)
        if (!monsterCodes.count(101 + int(i)))
            problems.push_back("no level uses monster " + std::to_string(101 + i));
    for (int kind : {0, 1})
        if (!monsterKinds.count(kind))
            problems.push_back("no level uses a monster of class " + std::to_string(kind));
    for (int i = 0; i < flyerCatalogue; ++i)
        if (!flyerCodes.count(201 + i))
            problems.push_back("no level uses flyer " + std::to_string(201 + i));
    return problems;
}
