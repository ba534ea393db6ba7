#include "autoplay/lane_routes.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace kollo2 {

namespace {
constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct Candidate {
    float cost;
    GridCell cell;
    bool operator>(const Candidate& other) const { return cost > other.cost; }
};

// Out of the fire: the hero is on the cell from entry to exit, give or take the margin.
bool ClearOfFire(float fireAt, float entry, float exit, float margin)
{
    return fireAt < entry - margin || fireAt > exit + margin;
}
} // namespace

std::vector<GridCell> RouteMap::PathTo(int row, int col) const
{
    std::vector<GridCell> path;
    if (!Reached(row, col))
        return path;
    GridCell cell{row, col};
    path.push_back(cell);
    while (!(cell == start_)) {
        cell = from_[cell.row][cell.column];
        path.push_back(cell);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

RouteMap PlanRoutes(const PlaySnapshot& seen, const DangerMap& danger, const RouteRules& rules)
{
    RouteMap map;
    for (auto& row : map.cost_)
        row.fill(RouteMap::Unreached);
    CellFlags<bool> pastObstacle{}; // beyond a crate or a monster the clock of the plan means nothing
    const GridCell start{seen.heroRow, seen.heroCol};
    if (!InsideGrid(start.row, start.column))
        return map;
    map.cost_[start.row][start.column] = 0.0f;
    map.arrival_[start.row][start.column] = 0.0f;
    map.from_[start.row][start.column] = start;
    map.start_ = start;

    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    open.push({0.0f, start});
    CellFlags<bool> settled{};
    while (!open.empty()) {
        const GridCell cell = open.top().cell;
        open.pop();
        if (settled[cell.row][cell.column])
            continue;
        settled[cell.row][cell.column] = true;
        const float here = map.arrival_[cell.row][cell.column];
        const float halfHere = seen.CellTime(cell.row, cell.column) / 2.0f;
        for (const auto& step : Steps) {
            const int row = cell.row + step[0], col = cell.column + step[1];
            if (!InsideGrid(row, col) || settled[row][col])
                continue;
            // When the hero crosses into the next cell. From its own cell the
            // moment depends on where on it the hero stands; the window covers
            // that and the middle alike, so the plan does not flip as it moves.
            float leaveEarly = here + halfHere;
            float leave = leaveEarly;
            if (cell == start) {
                const float along =
                    static_cast<float>(step[0]) * seen.offsetX + static_cast<float>(step[1]) * seen.offsetZ;
                const float aside = step[0] != 0 ? std::fabs(seen.offsetZ) : std::fabs(seen.offsetX);
                const float pace = CellSize / seen.CellTime(cell.row, cell.column);
                const float fromHere = (aside + CellSize / 2.0f - along) / pace;
                leaveEarly = std::min(leaveEarly, fromHere);
                leave = std::max(leave, fromHere);
                if (!ClearOfFire(danger.At(cell.row, cell.column), 0.0f, leave, rules.margin))
                    continue;
            }
            const float halfNext = seen.CellTime(row, col) / 2.0f;
            const float arrive = leave + halfNext;
            const bool clear = seen.Free(row, col) ||
                              (danger.opened[row][col] && leaveEarly > danger.At(row, col) + rules.margin);
            const bool crate = !clear && rules.throughCrates && seen.breakable[row][col];
            const bool guarded = danger.guarded[row][col];
            if ((!clear && !crate) || (guarded && !rules.throughMonsters))
                continue;
            const bool passable = clear && !guarded;
            const bool beyond = pastObstacle[cell.row][cell.column] || !passable;
            if (!beyond && (!ClearOfFire(danger.At(row, col), leaveEarly, arrive + halfNext, rules.margin) ||
                            seen.traps[row][col].BitesBetween(leaveEarly - rules.margin,
                                                              arrive + halfNext + rules.margin)))
                continue;
            // Priced from the middle of the cell, not from where the hero
            // happens to be on it, so the choice holds from frame to frame.
            const float cost = map.cost_[cell.row][cell.column] + halfHere + halfNext +
                               (seen.traps[row][col].Armed() ? rules.trapPrice : 0.0f) +
                               (crate ? rules.cratePrice : 0.0f) + (guarded ? rules.monsterPrice : 0.0f);
            if (cost < map.cost_[row][col]) {
                map.cost_[row][col] = cost;
                map.arrival_[row][col] = arrive;
                map.from_[row][col] = cell;
                pastObstacle[row][col] = beyond;
                open.push({cost, {row, col}});
            }
        }
    }
    return map;
}

bool SafeToStay(const PlaySnapshot& seen, const DangerMap& danger, int row, int col)
{
    return seen.Free(row, col) && !danger.Threatened(row, col) && !danger.guarded[row][col] &&
           !seen.traps[row][col].Armed();
}

} // namespace kollo2
