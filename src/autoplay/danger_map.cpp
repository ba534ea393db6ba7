#include "autoplay/danger_map.h"

#include <algorithm>
#include <cmath>

#include "game/blast_cross.h"

namespace kollo2 {

namespace {
void Threaten(DangerMap& danger, int row, int col, float when)
{
    float& at = danger.fireAt[row][col];
    at = std::min(at, when);
}

// The bombs burst in fuse order; a blast cuts the fuses it reaches and later
// blasts run through the crates earlier ones broke.
void ForecastBlasts(const PlaySnapshot& seen, std::vector<SeenBomb> bombs, DangerMap& danger)
{
    std::vector<bool> burst(bombs.size(), false);
    CellGrid grid = seen.grid;
    for (size_t round = 0; round < bombs.size(); ++round) {
        size_t next = bombs.size();
        for (size_t i = 0; i < bombs.size(); ++i)
            if (!burst[i] && (next == bombs.size() || bombs[i].fuse < bombs[next].fuse))
                next = i;
        burst[next] = true;
        const SeenBomb& bomb = bombs[next];
        const float when = std::max(bomb.fuse, 0.0f);
        const std::vector<GridCell> cross = BlastCross(grid, bomb.row, bomb.col, seen.blastRange);
        for (const GridCell& cell : cross) {
            Threaten(danger, cell.row, cell.column, when);
            for (size_t j = 0; j < bombs.size(); ++j)
                if (!burst[j] && bombs[j].row == cell.row && bombs[j].col == cell.column)
                    bombs[j].fuse = std::min(bombs[j].fuse, when + ChainDelay);
        }
        for (const GridCell& cell : cross) {
            if (seen.breakable[cell.row][cell.column] && grid[cell.row][cell.column] != 0) {
                grid[cell.row][cell.column] = 0;
                danger.opened[cell.row][cell.column] = true;
            }
        }
    }
}

// A fire ball flies straight on until it meets a taken cell; each free cell
// ahead is marked with the moment it passes the centre.
void ForecastFireBalls(const PlaySnapshot& seen, DangerMap& danger)
{
    for (const SeenMover& ball : seen.fireBalls) {
        const float speed = std::hypot(ball.velocityX, ball.velocityZ);
        if (speed <= 0.0f)
            continue;
        // Half a cell at a time is fine enough to catch every cell it crosses.
        const float step = CellSize / 2.0f;
        for (float travelled = 0.0f; travelled < 10.0f * CellSize; travelled += step) {
            const GridCell cell = CellOf({ball.x + ball.velocityX / speed * travelled, 0.0f,
                                          ball.z + ball.velocityZ / speed * travelled});
            if (!seen.Free(cell.row, cell.column))
                break;
            Threaten(danger, cell.row, cell.column, travelled / speed);
        }
    }
}
// Every cell whose middle a monster comes within reach of, where it stands
// and along its way for a moment.
void GuardMonsterCells(const PlaySnapshot& seen, DangerMap& danger)
{
    constexpr int Samples = 4;
    for (const SeenMover& monster : seen.monsters) {
        for (int i = 0; i <= Samples; ++i) {
            const float t = MonsterLookAhead * static_cast<float>(i) / Samples;
            const float x = monster.x + monster.velocityX * t;
            const float z = monster.z + monster.velocityZ * t;
            const GridCell near = CellOf({x, 0.0f, z});
            for (int row = near.row - 2; row <= near.row + 2; ++row)
                for (int col = near.column - 2; col <= near.column + 2; ++col)
                    if (InsideGrid(row, col) &&
                        std::hypot(CellSize * static_cast<float>(row) - x, CellSize * static_cast<float>(col) - z) <
                            MonsterReach)
                        danger.guarded[row][col] = true;
        }
    }
}
} // namespace

DangerMap MapDanger(const PlaySnapshot& seen, std::optional<SeenBomb> extraBomb)
{
    DangerMap danger;
    for (auto& row : danger.fireAt)
        row.fill(NoFire);
    std::vector<SeenBomb> bombs = seen.bombs;
    if (extraBomb)
        bombs.push_back(*extraBomb);
    ForecastBlasts(seen, std::move(bombs), danger);
    ForecastFireBalls(seen, danger);
    GuardMonsterCells(seen, danger);
    return danger;
}

} // namespace kollo2
