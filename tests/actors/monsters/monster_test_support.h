#pragma once
#include <memory>

#include "actors/monsters/corridor_monster.h"
#include "actors/monsters/monster.h"
#include "fake_monster_world.h"

namespace kollo2 {

// A walking monster of the generated "monster1.mdl" standing on a cell's centre.
inline std::unique_ptr<Monster> WalkerAt(FakeMonsterWorld& world, int row, int col, int approachSide = 1)
{
    const Vector3 at = CellCentre(row, col, 20.0f);
    auto monster = std::make_unique<Monster>(world, "monster1.mdl", at.x, at.y, at.z);
    monster->approachSide = approachSide;
    monster->LocateCell();
    return monster;
}

// A rolling monster of "roller1.mdl" on a cell's centre, rolling at 150.
inline std::unique_ptr<CorridorMonster> RollerAt(FakeMonsterWorld& world, int row, int col)
{
    const Vector3 at = CellCentre(row, col, 20.0f);
    auto roller = std::make_unique<CorridorMonster>(world, "roller1.mdl", at.x, at.y, at.z);
    roller->maxSpeed = 150.0f;
    roller->ResetSpeed();
    return roller;
}

} // namespace kollo2
