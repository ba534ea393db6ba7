#pragma once
// What the automated player sees of the level in one frame: the lanes, where
// the hero stands, the bombs ticking, the pick-ups and the enemies. It is
// filled from the play state and then only read, so the player's decisions
// can be tested on hand-made scenes.
#include <array>
#include <string>
#include <vector>

#include "core/grid.h"

namespace kollo2 {

class PlayState;

template <typename T>
using CellFlags = std::array<std::array<T, GridSize>, GridSize>;

// When a trap on the floor bites: windows of `length` seconds every `period`,
// the first starting `start` seconds from now (below 0: biting already).
struct TrapClock {
    float period = 0.0f; // 0: no trap
    float start = 0.0f;
    float length = 0.0f;

    bool Armed() const { return period > 0.0f; }
    // Whether a bite falls between the two moments from now.
    bool BitesBetween(float from, float to) const;
};

struct SeenBomb {
    int row = 0;
    int col = 0;
    float fuse = 0.0f; // seconds to the burst
};

struct SeenPickup {
    int row = 0;
    int col = 0;
};

// A monster, flyer or fire ball: where it is and where it is heading (per second).
struct SeenMover {
    float x = 0.0f;
    float z = 0.0f;
    float velocityX = 0.0f;
    float velocityZ = 0.0f;
};

struct PlaySnapshot {
    // The lanes: 0 free, anything else taken (1 is the wall no blast enters).
    CellGrid grid{};
    CellFlags<bool> breakable{}; // a blast here breaks what stands on the cell
    CellFlags<TrapClock> traps{}; // spikes and fire grates: walked on, but they bite
    CellFlags<bool> slow{};      // oil: half speed

    // The hero. Offsets are from its cell's centre along x (rows) and z (columns).
    bool heroInControl = false; // alive, the level still running
    int heroRow = 0;
    int heroCol = 0;
    float offsetX = 0.0f;
    float offsetZ = 0.0f;
    float heroSpeed = 260.0f; // units per second on plain floor
    float bombCooldown = 0.0f; // seconds until the space bar lays a bomb again
    bool blastProof = false;   // armour or god

    int blastRange = 2;
    std::vector<SeenBomb> bombs;
    std::vector<SeenPickup> containers;
    std::vector<SeenPickup> bonuses; // only those lying in the open
    std::vector<SeenMover> monsters; // the living ones, walkers and rollers
    std::vector<SeenMover> flyers;   // the living ones
    std::vector<SeenMover> fireBalls; // the guns' fire balls, flying along the lanes

    bool Free(int row, int col) const { return InsideGrid(row, col) && grid[row][col] == 0; }
    // Seconds for the hero to run across the cell.
    float CellTime(int row, int col) const { return CellSize / heroSpeed * (slow[row][col] ? 2.0f : 1.0f); }
};

PlaySnapshot TakeSnapshot(const PlayState& play);

} // namespace kollo2
