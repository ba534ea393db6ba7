/*
 * Generates a level's code grid from a level number and a seed. DesignFor turns the number into a
 * LevelDesign of densities and counts, and BuildMap runs one Builder whose steps all edit a shared
 * grid and draw from one Dice in a fixed order, so an equal design and seed always give an equal
 * map. Walls, maze, rooms and crates come first; the start is placed next, and every later
 * placement keeps a distance from it. Fuel, enemies and traps then fill cells still empty, and a
 * last pass may clear crates toward a walker.
 */
#include "map_builder.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <vector>

#include "catalogue_design.h"
#include "core/map_codes.h"


namespace {
// The seed is scrambled once; each Roll advances a 32-bit linear congruential state that wraps
// modulo 2^32 and drops its low 8 bits before taking the remainder.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    int Roll(int sides)
    {
        state_ = state_ * 1664525u + 1013904223u;
        // Sides below 1 count as 1, so Roll(0) returns 0 rather than dividing by zero.
        return int((state_ >> 8) % std::uint32_t(std::max(1, sides)));
    }
    // Resolution is 1/10000: p = 0.5 passes on rolls 0 to 4999, p of 0 or less never passes and p
    // of 1 or more always does.
    bool Chance(double p) { return Roll(10000) < int(p * 10000); }

private:
    std::uint32_t state_;
};

struct Cell {
    int row, col;
};

// With kGridSize 30 this gives 14 node positions per axis, 1, 3, ..., 27, which is why CarveMaze
// rolls 14.
constexpr int kFirstNode = 1, kLastNode = 27; // maze nodes sit on odd rows and columns
// Row 28 is even, so its even columns would be pillar spots; LayOutWalls tests the lane first and
// keeps them open.
constexpr int kEdgeLane = kGridSize - 2;      // the last row and column inside the border: an open lane

bool IsNode(int row, int col) { return row % 2 == 1 && col % 2 == 1; }
bool IsPillarSpot(int row, int col) { return row % 2 == 0 && col % 2 == 0; }

class Builder {
public:
    Builder(const LevelDesign& design, std::uint32_t seed) : d_(design), dice_(seed) {}

    // OpenWayToStart runs last so it sees every crate, enemy and trap already placed.
    CodeGrid Build()
    {
        LayOutWalls();
        CarveMaze();
        OpenRooms();
        ScatterCrates();
        PlaceStart();
        PlaceFuel();
        PlaceEnemies();
        PlaceTraps();
        if (d_.openStart)
            OpenWayToStart();
        return grid_;
    }

private:
    int& At(Cell c) { return grid_[c.row][c.col]; }
    // Distance from start_ as the larger of the row and column offsets; meaningful only after
    // PlaceStart, before which start_ is (1, 1).
    int Chebyshev(Cell c) const { return std::max(std::abs(c.row - start_.row), std::abs(c.col - start_.col)); }
    bool Interior(int row, int col) const { return row > 0 && col > 0 && row < kGridSize - 1 && col < kGridSize - 1; }
    // Open means exactly 0, so crates, enemies and the start count as closed for Corridor, the
    // fuel ring and ReplaceWalls.
    bool Open(int row, int col) const { return Interior(row, col) && grid_[row][col] == 0; }

    // Lane cells are recorded in passages_ but nodes are not, so nodes get crates only from the
    // sparser node pass in ScatterCrates.
    void LayOutWalls()
    {
        for (int row = 0; row < kGridSize; ++row)
            for (int col = 0; col < kGridSize; ++col) {
                if (!Interior(row, col))
                    grid_[row][col] = kWall;
                else if (row == kEdgeLane || col == kEdgeLane) {
                    grid_[row][col] = 0;
                    passages_.push_back({row, col});
                } else if (IsPillarSpot(row, col))
                    grid_[row][col] = kPillar;
                else
                    grid_[row][col] = IsNode(row, col) ? 0 : kWall;
            }
    }

    // A depth-first spanning tree over the nodes, then extra openings for loops.
    void CarveMaze()
    {
        // Starts from a random node; each step opens the wall halfway between the current node and
        // a random unseen node two cells away, so all nodes join one tree with no loops. A node
        // with no unseen neighbour is popped, backtracking to earlier ones.
        std::vector<Cell> stack{{kFirstNode + 2 * dice_.Roll(14), kFirstNode + 2 * dice_.Roll(14)}};
        std::vector<std::vector<bool>> seen(kGridSize, std::vector<bool>(kGridSize, false));
        seen[stack.back().row][stack.back().col] = true;
        const int steps[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
        while (!stack.empty()) {
            const Cell here = stack.back();
            std::vector<Cell> next;
            for (const auto& s : steps) {
                const Cell n{here.row + s[0], here.col + s[1]};
                if (n.row >= kFirstNode && n.row <= kLastNode && n.col >= kFirstNode && n.col <= kLastNode && !seen[n.row][n.col])
                    next.push_back(n);
            }
            if (next.empty()) {
                stack.pop_back();
                continue;
            }
            const Cell n = next[std::size_t(dice_.Roll(int(next.size())))];
            grid_[(here.row + n.row) / 2][(here.col + n.col) / 2] = 0;
            passages_.push_back({(here.row + n.row) / 2, (here.col + n.col) / 2});
            seen[n.row][n.col] = true;
            stack.push_back(n);
        }
        // Loops come from opening each remaining wall in rows and columns 1 to 27 with probability
        // openness; pillar spots are never opened here.
        for (int row = 1; row <= kLastNode; ++row)
            for (int col = 1; col <= kLastNode; ++col)
                if (grid_[row][col] == kWall && !IsPillarSpot(row, col) && dice_.Chance(d_.openness)) {
                    grid_[row][col] = 0;
                    passages_.push_back({row, col});
                }
    }

    // Open halls where everything but the border goes: room to dodge in.
    void OpenRooms()
    {
        // rooms = int(openness × 4): openness 0.75 gives 3 rooms, 0.3 gives 1.
        const int rooms = int(d_.openness * 4);
        for (int i = 0; i < rooms; ++i) {
            const int height = 3 + dice_.Roll(4), width = 3 + dice_.Roll(5);
            // A room spans 3 to 6 rows by 3 to 7 columns, and the rolled corner keeps its last row
            // and column at most 26, so it never reaches the edge lane or the border. Pillars
            // inside are cleared too.
            const int top = 1 + dice_.Roll(kLastNode - height), left = 1 + dice_.Roll(kLastNode - width);
            for (int row = top; row < top + height; ++row)
                for (int col = left; col < left + width; ++col)
                    if (grid_[row][col] != 0) {
                        grid_[row][col] = 0;
                        passages_.push_back({row, col});
                    }
        }
    }

    void ScatterCrates()
    {
        // Each recorded passage still empty becomes a crate or barrel with probability crateShare,
        // split evenly; open nodes then get a crate at a third of that rate.
        for (const Cell c : passages_)
            if (At(c) == 0 && dice_.Chance(d_.crateShare))
                At(c) = dice_.Chance(0.5) ? kCrate : kBarrel;
        for (int row = 1; row <= kLastNode; row += 2)
            for (int col = 1; col <= kLastNode; col += 2)
                if (grid_[row][col] == 0 && dice_.Chance(d_.crateShare / 3))
                    grid_[row][col] = kCrate;
    }

    // The hero starts on a crossing well inside the maze, so the opening view
    // is of the maze, with nothing breakable around it.
    void PlaceStart()
    {
        // firstNode = 6 | 1 = 7 and nodes = (29 - 6 - 7) / 2 + 1 = 9, so the start lands on nodes
        // 7, 9, ..., 23, at least 6 cells from every border. The 5×5 clearing removes crates and
        // barrels, including one on the start node, but keeps walls and pillars.
        const int firstNode = kStartMargin | 1, nodes = (kGridSize - 1 - kStartMargin - firstNode) / 2 + 1;
        start_ = {firstNode + 2 * dice_.Roll(nodes), firstNode + 2 * dice_.Roll(nodes)};
        for (int row = start_.row - 2; row <= start_.row + 2; ++row)
            for (int col = start_.col - 2; col <= start_.col + 2; ++col)
                if (Interior(row, col) && (grid_[row][col] == kCrate || grid_[row][col] == kBarrel))
                    grid_[row][col] = 0;
        At(start_) = kollo2::HeroStartCode;
    }

    // Free cells at least minDistance rows or columns from the start, optionally filtered.
    std::vector<Cell> FreeCells(int minDistance, const std::function<bool(Cell)>& fits = nullptr) const
    {
        std::vector<Cell> cells;
        for (int row = 1; row <= kEdgeLane; ++row)
            for (int col = 1; col <= kEdgeLane; ++col) {
                const Cell c{row, col};
                if (grid_[row][col] == 0 && Chebyshev(c) >= minDistance && (!fits || fits(c)))
                    cells.push_back(c);
            }
        return cells;
    }

    bool TakeFreeCell(int code, int minDistance, const std::function<bool(Cell)>& fits = nullptr)
    {
        const std::vector<Cell> cells = FreeCells(minDistance, fits);
        if (cells.empty())
            return false;
        const Cell c = cells[std::size_t(dice_.Roll(int(cells.size())))];
        At(c) = code;
        return true;
    }

    // alongRows asks for open cells above and below with at least one of left and right not open;
    // the other setting swaps the axes, so crossings and dead ends fail both.
    bool Corridor(Cell c, bool alongRows) const
    {
        const bool rowsOpen = Open(c.row - 1, c.col) && Open(c.row + 1, c.col);
        const bool colsOpen = Open(c.row, c.col - 1) && Open(c.row, c.col + 1);
        return alongRows ? rowsOpen && !colsOpen : colsOpen && !rowsOpen;
    }

    // Containers keep apart from each other; the first few sit inside a ring of crates.
    void PlaceFuel()
    {
        for (int i = 0; i < d_.fuelContainers; ++i) {
            auto apart = [&](Cell c) {
                // Manhattan distance below 5 is too close: containers at (7, 7) and (9, 9) clash,
                // while (7, 7) and (10, 9) do not.
                return std::none_of(fuel_.begin(), fuel_.end(), [&](Cell f) { return std::abs(f.row - c.row) + std::abs(f.col - c.col) < 5; });
            };
            std::vector<Cell> cells = FreeCells(6, apart);
            // When spacing leaves no cell, the 6-cell distance from the start still holds; with no
            // cell at all the remaining containers are skipped.
            if (cells.empty())
                cells = FreeCells(6);
            if (cells.empty())
                return;
            const Cell c = cells[std::size_t(dice_.Roll(int(cells.size())))];
            At(c) = kollo2::FuelContainerCodes.first;
            fuel_.push_back(c);
            // Only open orthogonal neighbours are filled, with crates around even-numbered
            // containers and barrels around odd ones.
            if (i < d_.enclosedFuel)
                for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (Open(c.row + dr, c.col + dc))
                        grid_[c.row + dr][c.col + dc] = i % 2 ? kBarrel : kCrate;
        }
    }

    void PlaceEnemies()
    {
        // Kinds cycle by index: with walkerKinds 3, walkers get walkerCode, +1, +2, then
        // walkerCode again. A walker finding no cell is dropped silently.
        for (int i = 0; i < d_.walkers; ++i)
            TakeFreeCell(d_.walkerCode + i % d_.walkerKinds, 6);
        for (int i = 0; i < d_.rollers; ++i) {
            const int code = d_.rollerCode + i % d_.rollerKinds;
            // Rollers prefer a straight corridor cell in either direction and fall back to any
            // free cell.
            if (!TakeFreeCell(code, 6, [&](Cell c) { return Corridor(c, true) || Corridor(c, false); }))
                TakeFreeCell(code, 6);
        }
        for (int i = 0; i < d_.flyers; ++i)
            TakeFreeCell(d_.flyerCode + i % d_.flyerKinds, 8);
    }

    void ReplaceWalls(int count, int code, bool pillars)
    {
        // Candidates are rebuilt for each replacement because the previous one changes which walls
        // remain; only walls, or pillars, in rows and columns 2 to 27 that face an empty cell and
        // lie at least 4 cells from the start qualify. It stops early when none is left.
        for (int i = 0; i < count; ++i) {
            std::vector<Cell> spots;
            for (int row = 2; row <= kLastNode; ++row)
                for (int col = 2; col <= kLastNode; ++col) {
                    const Cell c{row, col};
                    const bool wall = pillars ? grid_[row][col] == kPillar : grid_[row][col] == kWall;
                    const bool faces = Open(row - 1, col) || Open(row + 1, col) || Open(row, col - 1) || Open(row, col + 1);
                    if (wall && faces && Chebyshev(c) >= 4)
                        spots.push_back(c);
                }
            if (spots.empty())
                return;
            At(spots[std::size_t(dice_.Roll(int(spots.size())))]) = code;
        }
    }

    void PlaceTraps()
    {
        for (int i = 0; i < d_.guns; ++i)
            ReplaceWalls(1, d_.armouredGuns && i % 2 ? kArmouredGun : kGun, false);
        ReplaceWalls(d_.pools, kPool, false);
        ReplaceWalls(d_.braziers, kBrazier, true);
        // Each trap takes a cell that later traps and OpenWayToStart see as occupied. Sliders and
        // fire carts have no fallback, so without a fitting corridor they are left out.
        for (int i = 0; i < d_.sliders; ++i)
            TakeFreeCell(kSlider, 4, [&](Cell c) { return Corridor(c, true) || Corridor(c, false); });
        for (int i = 0; i < d_.risers; ++i)
            TakeFreeCell(kRiser, 4);
        for (int i = 0; i < d_.fireTraps; ++i)
            TakeFreeCell(kFireTrap, 4);
        for (int i = 0; i < d_.fireCarts; ++i) {
            // Fire carts alternate direction, even-numbered ones along rows, each needing a
            // corridor in its own direction.
            const bool alongRows = i % 2 == 0;
            TakeFreeCell(alongRows ? kFireRows : kFireColumns, 5, [&](Cell c) { return Corridor(c, alongRows); });
        }
        for (int i = 0; i < d_.oilSlicks; ++i)
            TakeFreeCell(kOilFloor, 3);
        for (int i = 0; i < d_.glows; ++i)
            TakeFreeCell(kMagic, 2);
    }

    // Clears the crates on the shortest way from the start to the nearest
    // walker, so a hero who stands still is found.
    void OpenWayToStart()
    {
        // The search crosses empty cells, crates, barrels, every code from the first monster code
        // to the last fuel container code, kRiser through kOilFloor, and kMagic; walls, pillars
        // and other traps stop it.
        auto passable = [](int code) {
            return code == 0 || code == kCrate || code == kBarrel ||
                   (code >= kollo2::MonsterCodes.first && code <= kollo2::FuelContainerCodes.last) ||
                   (code >= kRiser && code <= kOilFloor) || code == kMagic;
        };
        // Breadth-first from the start, so the first walker dequeued has the fewest steps; from
        // holds each reached cell's predecessor, and a row of -1 marks cells not yet reached.
        std::vector<std::vector<Cell>> from(kGridSize, std::vector<Cell>(kGridSize, Cell{-1, -1}));
        std::deque<Cell> frontier{start_};
        from[start_.row][start_.col] = start_;
        while (!frontier.empty()) {
            const Cell here = frontier.front();
            frontier.pop_front();
            const int code = At(here);
            if (code >= kWalker1 && code <= kWalker3) {
                // Follows predecessors from the walker back to the start, emptying crates and
                // barrels only. If no walker is reached the grid stays unchanged.
                for (Cell c = here; c.row != start_.row || c.col != start_.col; c = from[c.row][c.col])
                    if (At(c) == kCrate || At(c) == kBarrel)
                        At(c) = 0;
                return;
            }
            for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const Cell n{here.row + dr, here.col + dc};
                if (Interior(n.row, n.col) && from[n.row][n.col].row < 0 && passable(At(n))) {
                    from[n.row][n.col] = here;
                    frontier.push_back(n);
                }
            }
        }
    }

    // Held by reference, so the design must outlive the builder; BuildMap's temporary meets that.
    const LevelDesign& d_;
    Dice dice_;
    CodeGrid grid_{};
    std::vector<Cell> passages_, fuel_;
    Cell start_{1, 1};
};
} // namespace

LevelDesign DesignFor(int level)
{
    // The level number counts from 1. For level 12: fuelContainers min(10, 4 + 2) = 6,
    // enclosedFuel 1 + 1 = 2, walkers 2 + 2 = 4, rollers 1 + 8 / 9 = 1, guns 1 + 5 / 6 = 1,
    // oilSlicks 3.
    const int world = (level - 1) / kLevelsPerWorld, step = (level - 1) % kLevelsPerWorld;
    LevelDesign d{};
    // The first world asks for bombs from the start: fewer free lanes, two
    // brutes, a rolling ball from 4 and a gun from 7. The last world stops
    // adding enemies and moving fire, so no death is one that no route avoids.
    d.openness = world == 0 ? 0.75 - 0.03 * step : std::max(0.3, 0.6 - 0.08 * world - 0.015 * step);
    d.crateShare = world == 0 ? 0.34 + 0.012 * step : 0.3 + 0.02 * world;
    // Caps are reached at level 30 for containers (10), 24 for walkers (6), 22 for rollers (3), 25
    // for guns (4) and 36 for fire carts (2).
    d.fuelContainers = std::min(10, 4 + level / 5);
    d.enclosedFuel = level <= 10 ? 2 : 1 + level / 10;
    d.walkers = std::min(6, 2 + level / 6);
    d.rollers = level >= 4 ? std::min(3, 1 + (level - 4) / 9) : 0;
    d.flyers = level >= 21 ? 1 + (level - 21) / 8 : 0;
    d.guns = level >= 7 ? std::min(4, 1 + (level - 7) / 6) : 0;
    d.oilSlicks = level >= 12 ? 3 + (level - 12) / 6 : 0;
    d.sliders = level >= 21 ? 2 + (level - 21) / 6 : 0;
    d.risers = level >= 22 ? 2 + (level - 22) / 5 : 0;
    d.fireTraps = level >= 31 ? 2 + (level - 31) / 4 : 0;
    d.fireCarts = level >= 32 ? std::min(2, 1 + (level - 32) / 4) : 0;
    d.pools = level >= 31 ? 3 : 0;
    d.glows = level >= 3 ? 2 : 0;
    d.braziers = level >= 5 ? 4 : 0;
    d.armouredGuns = world >= 3;
    d.openStart = level >= kOpenStartFromLevel;
    // These tables are indexed by world, so the level must lie within kWorldCount ×
    // kLevelsPerWorld.
    const int walkerFirst[kWorldCount] = {kWalker1, kWalker1, kWalker2, kWalker1};
    const int walkerKinds[kWorldCount] = {1, 2, 2, 3};
    const int rollerKinds[kWorldCount] = {1, 1, 2, 2};
    const int flyerKinds[kWorldCount] = {1, 1, 1, 2};
    d.walkerCode = walkerFirst[world];
    d.walkerKinds = walkerKinds[world];
    d.rollerCode = kRoller1;
    d.rollerKinds = rollerKinds[world];
    d.flyerCode = kFlyer1;
    d.flyerKinds = flyerKinds[world];
    return d;
}

// The only randomness is the seeded Dice, so repeated calls with the same design and seed return
// the same grid.
CodeGrid BuildMap(const LevelDesign& design, std::uint32_t seed) { return Builder(design, seed).Build(); }
