// The steps of level start, the play update and the blast that act on
// monsters and flyers: the play state's lists handed to the enemies' own rules.
#include "actors/monsters/blast_kills.h"
#include "actors/monsters/enemy_births.h"
#include "actors/monsters/enemy_factory.h"
#include "actors/monsters/enemy_upkeep.h"
#include "actors/monsters/projectiles.h"
#include "game/play_state.h"

namespace kollo2 {

namespace {
constexpr float kFlyerHeight = 130.0f;
} // namespace

void PlayState::MakeMonster(int catalogueIndex, int row, int col)
{
    const MonsterDescription& entry = catalogue.MonsterCatalogue[static_cast<size_t>(catalogueIndex)];
    const Vector3 centre = CellCentre(row, col, 0.0f);
    if (auto monster = CreateMonster(monsterWorld_, entry, catalogueIndex, centre.x, centre.z))
        Monsters.push_back(std::move(monster));
}

void PlayState::MakeFlyer(int catalogueIndex, int row, int col)
{
    const FlyerDescription& entry = catalogue.FlyerCatalogue[static_cast<size_t>(catalogueIndex)];
    Flyers.push_back(CreateFlyer(monsterWorld_, entry, catalogueIndex, CellCentre(row, col, kFlyerHeight)));
}

void PlayState::UpdateEnemies(float enemyStep) { kollo2::UpdateEnemies(Monsters, Flyers, enemyStep); }

void PlayState::SpaceFlyers() { kollo2::SpaceFlyers(Flyers); }

void PlayState::RemoveTheDead() { kollo2::RemoveTheDead(Monsters, Flyers, PendingMonsters, PendingFlyers); }

void PlayState::BringInBirths()
{
    kollo2::MonsterBirths({Monsters, MonsterBirths, PendingMonsters, MonsterSpawnCells, MonsterQuota},
                          catalogue.MonsterCatalogue, monsterWorld_);
    kollo2::FlyerBirths({Flyers, FlyerBirths, PendingFlyers, FlyerSpawnCells, FlyerQuota}, catalogue.FlyerCatalogue,
                        monsterWorld_);
}

void PlayState::UpdateGunProjectiles(float dt) { kollo2::UpdateGunProjectiles(GunProjectiles, dt, monsterWorld_); }

void PlayState::UpdateFlyerProjectiles(float dt)
{
    kollo2::UpdateFlyerProjectiles(FlyerProjectiles, SmokeList, dt, monsterWorld_);
}

void PlayState::KillMonstersOnCross(const std::vector<GridCell>& cross)
{
    Score += static_cast<float>(KillMonstersOnCells(Monsters, cross, monsterWorld_));
}

void PlayState::KillFlyersNear(const Bomb& bomb)
{
    Score += static_cast<float>(kollo2::KillFlyersNear(Flyers, bomb.motion.position, monsterWorld_));
}

// The cloud layer belongs to the play scene, which scrolls it.
void PlayState::UpdateCloudLayer(float) {}

} // namespace kollo2
