#pragma once
// Makes monsters and flyers from their catalogue entries, the same way for
// level start and for births.
#include <memory>

#include "actors/monster_description.h"
#include "actors/monsters/flyer.h"
#include "actors/monsters/monster.h"

namespace kollo2 {

// A Monster (kind 0) or CorridorMonster (kind 1) standing at (x, the entry's
// height, z), with the entry's skin, kick power, max speed and sight range, a
// random approach side, its speed reset and its cell located. Null for any
// other kind: such entries make no monster.
std::unique_ptr<Monster> CreateMonster(MonsterWorld& world, const MonsterDescription& entry, int catalogueIndex,
                                       float x, float z);

// A Flyer of the entry at the given point, its skin set, its row and column
// the cell under it.
std::unique_ptr<Flyer> CreateFlyer(MonsterWorld& world, const FlyerDescription& entry, int catalogueIndex,
                                   const Vector3& at);

} // namespace kollo2
