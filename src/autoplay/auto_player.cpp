#include "autoplay/auto_player.h"

#include "autoplay/lane_steering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/blast_cross.h"

namespace kollo2 {

namespace {
bool LingerClear(const DangerMap& danger, const RouteMap& routes, int row, int col)
{
    const float fire = danger.At(row, col);
    const float arrival = routes.Arrival(row, col);
    return fire < arrival - RouteRules{}.margin || fire > arrival + GoalLinger;
}

// The nearest container reached in the routes, the last goal given some advantage.
std::optional<GridCell> NearestContainer(const PlaySnapshot& seen, const RouteMap& routes,
                                         std::optional<GridCell> lastGoal)
{
    std::optional<GridCell> best;
    float bestScore = 0.0f;
    for (const SeenPickup& container : seen.containers) {
        const GridCell cell{container.row, container.col};
        if (!routes.Reached(cell.row, cell.column))
            continue;
        const float score = routes.Cost(cell.row, cell.column) - (lastGoal == cell ? GoalLoyalty : 0.0f);
        if (!best || score < bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    return best;
}

// Cells between the cell and the nearest monster, up to ShelterRoom.
float RoomFromMonsters(const PlaySnapshot& seen, int row, int col)
{
    float nearest = ShelterRoom;
    for (const SeenMover& monster : seen.monsters)
        nearest = std::min(nearest, std::hypot(monster.x - CellSize * static_cast<float>(row),
                                               monster.z - CellSize * static_cast<float>(col)) / CellSize);
    return nearest;
}

// Whether one of the monsters stands on one of the cells.
bool MonsterOn(const std::vector<SeenMover>& monsters, const std::vector<GridCell>& cells)
{
    for (const SeenMover& monster : monsters)
        if (std::find(cells.begin(), cells.end(), CellOf({monster.x, 0.0f, monster.z})) != cells.end())
            return true;
    return false;
}

// The monster nearest to the cell: the one whose reach closes it.
std::vector<SeenMover> MonsterGuarding(const PlaySnapshot& seen, GridCell cell)
{
    const Vector3 centre = CellCentre(cell.row, cell.column);
    const auto distance = [&](const SeenMover& monster) { return std::hypot(monster.x - centre.x, monster.z - centre.z); };
    const auto nearest = std::min_element(seen.monsters.begin(), seen.monsters.end(),
                                          [&](const SeenMover& a, const SeenMover& b) { return distance(a) < distance(b); });
    return nearest == seen.monsters.end() ? std::vector<SeenMover>{} : std::vector<SeenMover>{*nearest};
}

// The crates and monsters between the hero and the nearest container, the
// first one on the way dealt with: walk up to a crate and lay a bomb beside
// it, or wait when a coming blast opens it; where a monster's reach closes
// the way, bomb that monster.
HeldKeys BreakThrough(const PlaySnapshot& seen, const DangerMap& danger, const RouteMap& routes,
                      std::optional<GridCell>& goal)
{
    RouteRules rules;
    rules.throughCrates = true;
    rules.throughMonsters = true;
    const RouteMap through = PlanRoutes(seen, danger, rules);
    goal = NearestContainer(seen, through, goal);
    if (!goal)
        return {};
    std::vector<GridCell> path = through.PathTo(goal->row, goal->column);
    size_t stop = 1;
    while (stop < path.size() && seen.Free(path[stop].row, path[stop].column) &&
           !danger.guarded[path[stop].row][path[stop].column])
        ++stop;
    if (stop == path.size())
        return {}; // the way is open: the goal waits for its fire to pass
    const GridCell obstacle = path[stop];
    // A crate goes first, even in a monster's reach: its blast may take the
    // monster along, and a monster shut in behind it can only be reached so.
    if (seen.Free(obstacle.row, obstacle.column)) {
        const HeldKeys hunt = HuntMonsters(seen, danger, routes, MonsterGuarding(seen, obstacle));
        if (hunt != HeldKeys{} || EnemyInReach(seen))
            return hunt;
        // No cell reaches it: it is shut in behind blocks. A bomb at the
        // edge of its reach breaks them open, so it comes out to be bombed.
    } else if (danger.opened[obstacle.row][obstacle.column]) {
        return {}; // a coming blast opens it: wait for it
    }
    path.resize(stop); // up to the cell before the obstacle
    const GridCell spot = path.back();
    if (!SafeToStay(seen, danger, spot.row, spot.column))
        return {}; // fire is still due there: wait for it
    if (path.size() > 1)
        return SteerAlong(seen, path);
    HeldKeys keys;
    keys.space = seen.bombCooldown <= 0.0f && CanEscapeOwnBomb(seen);
    return keys;
}
} // namespace

std::optional<GridCell> ChooseGoal(const PlaySnapshot& seen, const DangerMap& danger, const RouteMap& routes,
                                   std::optional<GridCell> lastGoal)
{
    std::optional<GridCell> best;
    float bestScore = 0.0f;
    auto consider = [&](const SeenPickup& pickup, float reward, float reach) {
        const float cost = routes.Cost(pickup.row, pickup.col);
        if (lastGoal == GridCell{pickup.row, pickup.col})
            reward += GoalLoyalty;
        if (!routes.Reached(pickup.row, pickup.col) || cost > reach || !LingerClear(danger, routes, pickup.row, pickup.col))
            return;
        if (!best || cost - reward < bestScore) {
            best = GridCell{pickup.row, pickup.col};
            bestScore = cost - reward;
        }
    };
    for (const SeenPickup& container : seen.containers)
        consider(container, 0.0f, std::numeric_limits<float>::max());
    for (const SeenPickup& bonus : seen.bonuses)
        consider(bonus, BonusDetour, BonusReach);
    return best;
}

std::optional<GridCell> ChooseShelter(const PlaySnapshot& seen, const DangerMap& danger, const RouteMap& routes)
{
    // Nearest first, but a shelter away from the monsters is worth a longer run.
    std::optional<GridCell> best;
    float bestScore = 0.0f;
    for (int row = 0; row < GridSize; ++row) {
        for (int col = 0; col < GridSize; ++col) {
            if (!routes.Reached(row, col) || !SafeToStay(seen, danger, row, col))
                continue;
            const float score = routes.Cost(row, col) - RoomFromMonsters(seen, row, col) * ShelterRoomWorth;
            if (!best || score < bestScore) {
                best = GridCell{row, col};
                bestScore = score;
            }
        }
    }
    return best;
}

bool CanEscapeOwnBomb(const PlaySnapshot& seen, bool pastMonsters)
{
    DangerMap danger = MapDanger(seen, SeenBomb{seen.heroRow, seen.heroCol, BombFuse});
    if (pastMonsters)
        danger.guarded = {};
    RouteRules rules;
    rules.margin = EscapeMargin;
    return ChooseShelter(seen, danger, PlanRoutes(seen, danger, rules)).has_value();
}

HeldKeys RunFromMonsters(const PlaySnapshot& seen, const DangerMap& danger)
{
    // Every way is in some monster's reach: run past them to where the room is.
    DangerMap fireOnly = danger;
    fireOnly.guarded = {};
    const RouteMap routes = PlanRoutes(seen, fireOnly);
    std::optional<GridCell> best;
    float bestScore = 0.0f;
    for (int row = 0; row < GridSize; ++row) {
        for (int col = 0; col < GridSize; ++col) {
            if (!routes.Reached(row, col) || fireOnly.Threatened(row, col))
                continue;
            const float score = routes.Cost(row, col) - RoomFromMonsters(seen, row, col) * ShelterRoomWorth;
            if (!best || score < bestScore) {
                best = GridCell{row, col};
                bestScore = score;
            }
        }
    }
    return best ? SteerAlong(seen, routes.PathTo(best->row, best->column)) : HeldKeys{};
}

bool Cornered(const PlaySnapshot& seen)
{
    const DangerMap danger = MapDanger(seen);
    return danger.guarded[seen.heroRow][seen.heroCol] &&
           !ChooseShelter(seen, danger, PlanRoutes(seen, danger)).has_value();
}

namespace {
// The free cells within that many steps of the hero's along the lanes.
std::vector<GridCell> CellsWithinSteps(const PlaySnapshot& seen, int steps)
{
    std::vector<GridCell> cells{{seen.heroRow, seen.heroCol}};
    for (size_t first = 0; steps-- > 0;) {
        const size_t last = cells.size();
        for (; first < last; ++first)
            for (const GridCell step : {GridCell{1, 0}, GridCell{-1, 0}, GridCell{0, 1}, GridCell{0, -1}}) {
                const GridCell next{cells[first].row + step.row, cells[first].column + step.column};
                if (seen.Free(next.row, next.column) && std::find(cells.begin(), cells.end(), next) == cells.end())
                    cells.push_back(next);
            }
    }
    return cells;
}

bool BombOnHeroCell(const PlaySnapshot& seen)
{
    return std::any_of(seen.bombs.begin(), seen.bombs.end(),
                       [&](const SeenBomb& bomb) { return bomb.row == seen.heroRow && bomb.col == seen.heroCol; });
}
} // namespace

bool EnemyInReach(const PlaySnapshot& seen)
{
    if (MonsterOn(seen.monsters, BlastCross(seen.grid, seen.heroRow, seen.heroCol, seen.blastRange)) ||
        MonsterOn(seen.monsters, CellsWithinSteps(seen, MonsterBombSteps)))
        return true;
    const Vector3 hero = CellCentre(seen.heroRow, seen.heroCol) + Vector3{seen.offsetX, 0.0f, seen.offsetZ};
    for (const SeenMover& flyer : seen.flyers)
        if (std::hypot(flyer.x - hero.x, flyer.z - hero.z) < FlyerBombReach)
            return true;
    return false;
}

HeldKeys HuntMonsters(const PlaySnapshot& seen, const DangerMap& danger, const RouteMap& routes,
                      const std::vector<SeenMover>& targets)
{
    std::optional<GridCell> best;
    for (int row = 0; row < GridSize; ++row)
        for (int col = 0; col < GridSize; ++col)
            if (routes.Reached(row, col) && SafeToStay(seen, danger, row, col) &&
                (!best || routes.Cost(row, col) < routes.Cost(best->row, best->column)) &&
                MonsterOn(targets, BlastCross(seen.grid, row, col, seen.blastRange)))
                best = GridCell{row, col};
    return best ? SteerAlong(seen, routes.PathTo(best->row, best->column)) : HeldKeys{};
}

HeldKeys AutoPlayer::Decide(const PlaySnapshot& seen)
{
    if (!seen.heroInControl)
        return {};
    HeldKeys keys = Move(seen);
    // Cornered by a monster, a bomb takes it along when the hero can still
    // run past it out of the fire: a strike costs less than the blast. A
    // second bomb on the same cell adds nothing to the first.
    if (seen.bombCooldown <= 0.0f && EnemyInReach(seen) &&
        (CanEscapeOwnBomb(seen) || (Cornered(seen) && CanEscapeOwnBomb(seen, true))))
        keys.space = true;
    if (BombOnHeroCell(seen))
        keys.space = false;
    return keys;
}

HeldKeys AutoPlayer::Move(const PlaySnapshot& seen)
{
    const DangerMap danger = MapDanger(seen);
    const RouteMap routes = PlanRoutes(seen, danger);
    if (std::optional<GridCell> goal = ChooseGoal(seen, danger, routes, goal_)) {
        goal_ = goal;
        return SteerAlong(seen, routes.PathTo(goal->row, goal->column));
    }
    auto takeShelter = [&] {
        if (const std::optional<GridCell> shelter = ChooseShelter(seen, danger, routes))
            return SteerAlong(seen, routes.PathTo(shelter->row, shelter->column));
        return RunFromMonsters(seen, danger);
    };
    if (danger.guarded[seen.heroRow][seen.heroCol])
        return takeShelter();
    if (danger.Threatened(seen.heroRow, seen.heroCol)) {
        // A way on to a crate that leaves the cross before its fire comes is
        // as safe as a shelter, and loses no time waiting for the burst.
        const HeldKeys onward = BreakThrough(seen, danger, routes, goal_);
        return onward != HeldKeys{} && !onward.space ? onward : takeShelter();
    }
    HeldKeys keys = BreakThrough(seen, danger, routes, goal_);
    if (!goal_)
        keys = HuntMonsters(seen, danger, routes, seen.monsters);
    // Nothing to do but wait: not on a trap.
    if (keys == HeldKeys{} && !SafeToStay(seen, danger, seen.heroRow, seen.heroCol))
        return takeShelter();
    return keys;
}

} // namespace kollo2
