#pragma once
// Routes along the lanes from where the hero stands: a search by time over
// the free cells that never lets the hero be on a cell when its fire comes
// or while its trap bites, and never into the reach of a monster.
// For the way through crates and monsters it may also plan across them at a price.
#include <vector>

#include "autoplay/danger_map.h"
#include "autoplay/play_snapshot.h"

namespace kollo2 {

struct RouteRules {
    bool throughCrates = false; // plan across crates as if they were blown open
    float cratePrice = 3.0f;    // seconds a crate costs: the bomb, the run away, the burst
    bool throughMonsters = false; // plan across a monster's reach as if it were bombed away
    float monsterPrice = 4.0f;    // seconds that costs: the way to a bombing spot, the bomb, the burst
    float trapPrice = 0.5f;     // a spike or grate cell is crossed, between bites, when it saves this much
    float margin = 0.15f;       // seconds kept between the hero and any fire
};

// Every cell the hero can reach from its place, the cheapest way.
class RouteMap {
public:
    static constexpr float Unreached = NoFire;

    bool Reached(int row, int col) const { return InsideGrid(row, col) && cost_[row][col] != Unreached; }
    float Cost(int row, int col) const { return Reached(row, col) ? cost_[row][col] : Unreached; }
    // Seconds until the hero stands on the cell's centre.
    float Arrival(int row, int col) const { return arrival_[row][col]; }
    // The cells from the hero's (first) to the goal (last); empty when not reached.
    std::vector<GridCell> PathTo(int row, int col) const;

private:
    friend RouteMap PlanRoutes(const PlaySnapshot&, const DangerMap&, const RouteRules&);
    CellFlags<float> cost_;
    CellFlags<float> arrival_;
    CellFlags<GridCell> from_;
    GridCell start_;
};

RouteMap PlanRoutes(const PlaySnapshot& seen, const DangerMap& danger, const RouteRules& rules = {});

// The hero may stop here: no fire is coming, no monster near, nothing bites.
bool SafeToStay(const PlaySnapshot& seen, const DangerMap& danger, int row, int col);

} // namespace kollo2
