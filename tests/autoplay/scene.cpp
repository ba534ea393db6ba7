/*
 * Builds play snapshots from text rows for the autoplay tests, then steps a simple simulation of
 * one frame at a time. Scene fills the PlaySnapshot, and SceneWalk::Frame takes the keys decided
 * for the current snapshot and rewrites it in place. A frame moves the hero, may lay a bomb, and
 * counts fuses down. It then bursts bombs in chains, breaks crates and checks whether the hero is
 * hit, and finally removes burst bombs and taken containers.
 */
#include "scene.h"

#include <algorithm>
#include <cmath>

#include "game/blast_cross.h"

namespace kollo2 {

PlaySnapshot Scene(const std::vector<std::string>& rows)
{
    PlaySnapshot seen;
    for (auto& row : seen.grid)
        row.fill(1);
    seen.heroInControl = true;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            int32_t& cell = seen.grid[r][c];
            cell = 0;
            switch (ch) {
            case '#': cell = 1; break;
            case 'x':
                cell = 2;
                seen.breakable[r][c] = true;
                break;
            case 'o': cell = 4; break;
            case '^': seen.traps[r][c] = {1.0f, 0.0f, 1.0f}; break; // biting all the time
            case 'H':
                seen.heroRow = r;
                seen.heroCol = c;
                break;
            case 'F': seen.containers.push_back({r, c}); break;
            case 'b': seen.bonuses.push_back({r, c}); break;
            // Positions are in world units, with the row scaled into x and the column into z.
            case 'M': seen.monsters.push_back({CellSize * static_cast<float>(r), CellSize * static_cast<float>(c), 0.0f, 0.0f}); break;
            case 'f': seen.flyers.push_back({CellSize * static_cast<float>(r), CellSize * static_cast<float>(c), 0.0f, 0.0f}); break;
            default:
                if (ch >= '0' && ch <= '9')
                    seen.bombs.push_back({r, c, 0.2f * static_cast<float>(ch - '0')});
            }
        }
    }
    return seen;
}

namespace {
// The game pulls the hero back toward the middle of its lane as it runs.
float LanePull(float offset, float dt)
{
    // Beyond ±2 units the offset is pulled back by |trunc(offset)| × 10 per second. For offset 10
    // at 1/60 s that is about -1.67 per frame.
    const float n = std::fabs(std::trunc(offset));
    if (offset < -2.0f)
        return n * 10.0f * dt;
    if (offset > 2.0f)
        return -n * 10.0f * dt;
    return 0.0f;
}
} // namespace

void SceneWalk::Frame(const HeldKeys& keys, float dt)
{
    PlaySnapshot& s = seen;
    float x = CellSize * static_cast<float>(s.heroRow) + s.offsetX;
    float z = CellSize * static_cast<float>(s.heroCol) + s.offsetZ;
    const float step = s.heroSpeed * dt;
    if (keys.left || keys.right) {
        const int toward = keys.left ? -1 : 1;
        // The step is allowed if the next cell is free, or if the hero is still short of its own
        // cell's middle in the direction of travel.
        if (s.Free(s.heroRow, s.heroCol + toward) || s.offsetZ * static_cast<float>(toward) < 0.0f)
            z += step * static_cast<float>(toward);
        // Left and right win over up and down. While moving along one axis, the other offset is
        // pulled toward the lane middle.
        x += LanePull(s.offsetX, dt);
    } else if (keys.up || keys.down) {
        const int toward = keys.up ? -1 : 1;
        if (s.Free(s.heroRow + toward, s.heroCol) || s.offsetX * static_cast<float>(toward) < 0.0f)
            x += step * static_cast<float>(toward);
        z += LanePull(s.offsetZ, dt);
    }
    // The cell is chosen again from the new position, and the offsets are made relative to it.
    const GridCell cell = CellOf({x, 0.0f, z});
    s.heroRow = cell.row;
    s.heroCol = cell.column;
    s.offsetX = x - CellSize * static_cast<float>(cell.row);
    s.offsetZ = z - CellSize * static_cast<float>(cell.column);

    // The cooldown drops after laying, and a bomb laid this frame also loses dt from its fuse
    // below.
    if (keys.space && s.bombCooldown <= 0.0f) {
        s.bombs.push_back({s.heroRow, s.heroCol, 2.0f});
        s.bombCooldown = 0.5f;
    }
    s.bombCooldown = std::max(0.0f, s.bombCooldown - dt);
    for (SeenBomb& bomb : s.bombs)
        bomb.fuse -= dt;
    for (size_t i = 0; i < s.bombs.size(); ++i) {
        if (s.bombs[i].fuse > 0.0f)
            continue;
        // Bombs in a cross are cut to 0.2 s, not burst at once, so each chain link waits one more
        // step. Fuses already at or below 0.2 are left as they are.
        for (const GridCell& hit : BlastCross(s.grid, s.bombs[i].row, s.bombs[i].col, s.blastRange)) {
            for (SeenBomb& other : s.bombs)
                if (other.row == hit.row && other.col == hit.column && other.fuse > 0.2f)
                    other.fuse = 0.2f;
            if (hit.row == s.heroRow && hit.column == s.heroCol && !s.blastProof)
                heroKilled = true;
            // Broken crates open the grid at once, so a later bomb in the same frame can blast
            // through them.
            if (s.breakable[hit.row][hit.column]) {
                s.breakable[hit.row][hit.column] = false;
                s.grid[hit.row][hit.column] = 0;
            }
        }
    }
    std::erase_if(s.bombs, [](const SeenBomb& bomb) { return bomb.fuse <= 0.0f; });
    // A container is taken only while the hero is in its cell and within 25 units of the cell's
    // middle.
    std::erase_if(s.containers, [&](const SeenPickup& pickup) {
        return pickup.row == s.heroRow && pickup.col == s.heroCol && std::hypot(s.offsetX, s.offsetZ) < 25.0f;
    });
}

} // namespace kollo2
