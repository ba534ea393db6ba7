/*
 * Builds monsters and flyers from catalogue entries. A monster is chosen by the entry's kind,
 * given the entry's skin, kick power and max speed, a random approach side and a located cell. A
 * flyer is given its skin and the cell under its point.
 */
#include "actors/monsters/enemy_factory.h"

#include "actors/monsters/corridor_monster.h"

namespace kollo2 {

std::unique_ptr<Monster> CreateMonster(MonsterWorld& world, const MonsterDescription& entry, int catalogueIndex,
                                       float x, float z)
{
    std::unique_ptr<Monster> monster;
    // Any kind other than 0 or 1 returns null before any random draw.
    if (entry.kind == 0)
        monster = std::make_unique<Monster>(world, entry.model, x, entry.offset.y, z);
    else if (entry.kind == 1)
        monster = std::make_unique<CorridorMonster>(world, entry.model, x, entry.offset.y, z);
    else
        return nullptr;
    monster->body.SetSkin(entry.skin);
    monster->kickPower = entry.kickPower;
    monster->maxSpeed = entry.maxSpeed;
    // The approach side runs from 1 to 4.
    monster->approachSide = 1 + world.Random(0, 3);
    // ResetSpeed runs after maxSpeed is set, so it works from the entry's value.
    monster->ResetSpeed();
    monster->LocateCell();
    monster->catalogueIndex = catalogueIndex;
    return monster;
}

std::unique_ptr<Flyer> CreateFlyer(MonsterWorld& world, const FlyerDescription& entry, int catalogueIndex,
                                   const Vector3& at)
{
    auto flyer = std::make_unique<Flyer>(world, entry.model, at.x, at.y, at.z);
    flyer->SetSkin(entry.skin);
    const GridCell cell = CellOf(at);
    // The cell from CellOf is stored in float fields.
    flyer->row = static_cast<float>(cell.row);
    flyer->col = static_cast<float>(cell.column);
    flyer->catalogueIndex = catalogueIndex;
    return flyer;
}

} // namespace kollo2
