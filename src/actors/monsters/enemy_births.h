#pragma once
// How a level keeps its enemies: while fewer are alive or on their way than
// its quota, a spawn glow may start on a spawn cell; seven seconds later it
// brings back the first enemy waiting in the pending list.
#include <vector>

#include "actors/monster_description.h"
#include "actors/monsters/enemy_lists.h"
#include "render/effect_group.h"

namespace kollo2 {

// The lists one kind of enemy is brought back through.
template <class Enemy>
struct BirthLists {
    std::vector<std::unique_ptr<Enemy>>& living; // Monsters or Flyers
    std::vector<EffectGroup>& births;            // MonsterBirths or FlyerBirths: spawn groups
    std::vector<int>& pending;                   // PendingMonsters or PendingFlyers: catalogue indices
    const std::vector<GridCell>& spawnCells;
    int quota; // MonsterQuota or FlyerQuota
};

// Monster births (at 20 units above the spawn cell), then flyer births (at
// 130), each: a new glow with chance 1 in 10 while below quota, then every
// spawn group in its ready stage makes one enemy from the first pending
// catalogue index and is done. The play update has already advanced the
// groups' stages with its effect lists.
void MonsterBirths(BirthLists<Monster> lists, const std::vector<MonsterDescription>& catalogue, MonsterWorld& world);
void FlyerBirths(BirthLists<Flyer> lists, const std::vector<FlyerDescription>& catalogue, MonsterWorld& world);

} // namespace kollo2
