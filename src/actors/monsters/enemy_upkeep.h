#pragma once
// The play update's per-frame care of the enemy lists, outside the enemies' own updates.
#include <vector>

#include "actors/monsters/enemy_lists.h"

namespace kollo2 {

// Every monster, then every flyer: its animation frame advanced, then its
// update, both with the enemy step (the frame time x WorldSpeed, x 0.2 under glue).
void UpdateEnemies(MonsterList& monsters, FlyerList& flyers, float enemyStep);

// Flyers keep 50 units apart on the floor plan: of two that come closer, the
// earlier in the list is pushed away from the later, which keeps its place.
void SpaceFlyers(FlyerList& flyers);

// Fallen monsters and dead flyers whose countdown 1 has run out leave their
// lists, and their catalogue indices queue up to be born again.
void RemoveTheDead(MonsterList& monsters, FlyerList& flyers, std::vector<int>& pendingMonsters,
                   std::vector<int>& pendingFlyers);

} // namespace kollo2
