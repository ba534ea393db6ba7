#pragma once
// Where fire will be and when: the crosses of the bombs now ticking (chains
// and the crates they break included) and the lanes of the gun fire balls in
// flight. The player keeps out of a cell at the moment its fire comes, and
// out of the cells the monsters are about to reach.
#include <limits>
#include <optional>

#include "autoplay/play_snapshot.h"

namespace kollo2 {

inline constexpr float NoFire = std::numeric_limits<float>::infinity();

// A neighbour caught in a cross bursts this long after it (unless its own fuse is shorter).
inline constexpr float ChainDelay = 0.2f;
inline constexpr float BombFuse = 2.0f;
// A walker strikes within 90 units, a roller touches within 60: keep clear by a little more.
inline constexpr float MonsterReach = 100.0f;
// How far ahead a monster's walk is followed.
inline constexpr float MonsterLookAhead = 0.5f;

struct DangerMap {
    CellFlags<float> fireAt; // seconds from now until fire reaches the cell; NoFire when none will
    CellFlags<bool> opened{}; // crates the coming blasts will break
    CellFlags<bool> guarded{}; // a monster is on it or about to reach it

    float At(int row, int col) const { return InsideGrid(row, col) ? fireAt[row][col] : NoFire; }
    bool Threatened(int row, int col) const { return At(row, col) != NoFire; }
};

// The dangers of the scene, with one more bomb laid on the hero's cell when
// extraBomb is given (to see whether the hero could run from it).
DangerMap MapDanger(const PlaySnapshot& seen, std::optional<SeenBomb> extraBomb = std::nullopt);

} // namespace kollo2
