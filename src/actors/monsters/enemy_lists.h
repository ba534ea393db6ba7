#pragma once
// The play state's lists of walking and flying enemies, in update order.
#include <memory>
#include <vector>

#include "actors/monsters/flyer.h"
#include "actors/monsters/monster.h"

namespace kollo2 {

using MonsterList = std::vector<std::unique_ptr<Monster>>; // Monster and CorridorMonster objects
using FlyerList = std::vector<std::unique_ptr<Flyer>>;

} // namespace kollo2
