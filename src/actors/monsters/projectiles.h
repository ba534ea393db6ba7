#pragma once
// The play update's two lists of fire balls: those of the guns fly level and
// burst on blocks or on the hero; those of the flyers dive ever faster,
// smoking, and burst where they land.
#include <vector>

#include "actors/monsters/monster_world.h"
#include "render/sprite_effect.h"

namespace kollo2 {

// GunProjectiles: each flies along its first axis at its flight speed. Then,
// from the last to the first and stopping after the first removed, one on a
// block cell (or off the grid) bursts into an explosion in EffectList, or one
// within 30 units of an open hero hurts it by 30 and is gone. The hero is open
// while no level-complete, time-over or game-over delay has started, god is
// off and it is neither dying nor guarded.
void UpdateGunProjectiles(std::vector<SpriteEffect>& projectiles, float dt, MonsterWorld& world);

// FlyerProjectiles: each puffs smoke into the smoke list on every EffectTick
// once faster than 300, flies, and gains twice its speed per second. Every one
// below y -20 has landed: it hurts the hero by 10 within 50 units unless the
// level-complete delay has started or the hero is down, dying or guarded (god
// does not help), and bursts into an explosion in EffectList.
void UpdateFlyerProjectiles(std::vector<SpriteEffect>& projectiles, std::vector<SpriteEffect>& smokeList, float dt,
                            MonsterWorld& world);

} // namespace kollo2
