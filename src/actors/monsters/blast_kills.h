#pragma once
// What a bomb's blast does to the enemies. Each returns the points scored
// (100 a kill) for the blast to add to the score.
#include <span>

#include "actors/monsters/enemy_lists.h"

namespace kollo2 {

// Every monster standing on a cell of the blast cross (by its located row and
// column) that is neither dead nor fallen is killed, with "falling1.wav".
int KillMonstersOnCells(MonsterList& monsters, std::span<const GridCell> crossCells, MonsterWorld& world);

// Every flyer within 150 units of the bomb on the floor plan is killed,
// walls or not, with a hit explosion in EffectList. A flyer caught by two
// blasts in one frame scores twice.
int KillFlyersNear(FlyerList& flyers, const Vector3& bombPosition, MonsterWorld& world);

} // namespace kollo2
