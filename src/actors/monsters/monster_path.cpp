// How a walking monster finds its way: the goal on its side of the hero, a
// breadth-first search over the grid and the walk along the path found.
#include "actors/monsters/monster.h"

#include <cmath>

namespace kollo2 {

namespace {
constexpr float kRingsPerUnit = 0.005f; // one ring of cells per 200 units of distance

// Breadth-first neighbour order.
constexpr GridCell kRowsFirst[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The other order the way back may take.
constexpr GridCell kColumnsFirst[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

struct Sweep {
    bool rowsOuter; // rows are the outer loop
    int outerSign;  // +1: from n beyond the hero down to its line; -1: from n before it up
};
// Approach sides 1 to 4.
constexpr Sweep kSweeps[] = {{true, 1}, {true, -1}, {false, 1}, {false, -1}};
} // namespace

void Monster::LocateCell()
{
    const GridCell cell = CellOf(body.motion.position);
    row = cell.row;
    col = cell.column;
    offsetX = body.motion.position.x - static_cast<float>(row) * CellSize;
    offsetZ = body.motion.position.z - static_cast<float>(col) * CellSize;
}

void Monster::ChooseTarget()
{
    const int n = static_cast<int>((World().Hero().motion.position - body.motion.position).Length() * kRingsPerUnit);
    const GridCell hero = World().HeroCell();
    goalRow = hero.row;
    goalCol = hero.column;
    if (n == 0 || approachSide < 1 || approachSide > 4)
        return;
    const Sweep sweep = kSweeps[approachSide - 1];
    for (int ring = n; ring >= 0; --ring) {
        const int outer = sweep.outerSign * ring;
        for (int inner = -n; inner <= n; ++inner) {
            const int r = hero.row + (sweep.rowsOuter ? outer : inner);
            const int c = hero.column + (sweep.rowsOuter ? inner : outer);
            if (CellIsFree(r, c)) {
                goalRow = r;
                goalCol = c;
                return;
            }
        }
    }
}

bool Monster::FindPath(int targetRow, int targetCol)
{
    LocateCell();
    for (auto& line : marks)
        line.fill(0);
    const GridCell start{row, col};
    const GridCell goal{targetRow, targetCol};
    // A monster pushed off the grid has no cell to search from.
    if (!InsideGrid(row, col)) {
        FallBackToWaypoint();
        return false;
    }
    marks[row][col] = 1;
    if (start == goal) {
        path[0] = path[1] = goal;
        pathLength = 2;
        return true;
    }
    int frontierSize = 1;
    frontiers_[0][0] = start;
    for (int wave = 1; wave <= MaxWaves && frontierSize > 0; ++wave) {
        const auto mark = static_cast<uint8_t>(wave + 1);
        const auto& frontier = frontiers_[(wave - 1) % 2];
        auto& nextFrontier = frontiers_[wave % 2];
        int nextSize = 0;
        bool reached = false;
        for (int i = 0; i < frontierSize; ++i) {
            for (const GridCell step : kRowsFirst) {
                const GridCell next{frontier[i].row + step.row, frontier[i].column + step.column};
                if (!CellIsFree(next.row, next.column) || marks[next.row][next.column] != 0)
                    continue;
                marks[next.row][next.column] = mark;
                nextFrontier[nextSize++] = next;
                reached = reached || next == goal;
            }
        }
        frontierSize = nextSize;
        // Reached in the hundredth wave is too far: the search has used them all.
        if (reached && wave < MaxWaves) {
            TracePathBack(goal);
            return true;
        }
    }
    FallBackToWaypoint();
    return false;
}

void Monster::TracePathBack(GridCell goal)
{
    path[0] = goal;
    pathLength = 1;
    GridCell at = goal;
    for (int mark = marks[goal.row][goal.column]; mark > 1; --mark) {
        const GridCell* order = World().Random(0, 1) == 1 ? kColumnsFirst : kRowsFirst;
        for (int k = 0; k < 4; ++k) {
            const GridCell next{at.row + order[k].row, at.column + order[k].column};
            if (InsideGrid(next.row, next.column) && marks[next.row][next.column] == mark - 1) {
                at = next;
                break;
            }
        }
        path[pathLength++] = at;
    }
}

void Monster::FallBackToWaypoint()
{
    path[0] = {row, col};
    path[1] = {static_cast<int>(waypoint.x / CellSize), static_cast<int>(waypoint.z / CellSize)};
    pathLength = 2;
}

void Monster::FollowPath(float dt)
{
    MotionFrame& m = body.motion;
    const float step = dt * speed;
    if (HorizontalDistanceSquared(m.position, waypoint) < step * step) {
        m.position = waypoint;
        if (pathLength > 1)
            --pathLength;
    }
    if (pathLength > 0) {
        const GridCell next = path[pathLength - 1];
        waypoint = CellCentre(next.row, next.column, m.position.y);
    } else {
        waypoint = m.position;
    }
}

} // namespace kollo2
