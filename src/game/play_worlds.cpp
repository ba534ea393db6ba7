#include "game/play_worlds.h"

#include "audio/sound_bank.h"
#include "core/random.h"
#include "game/play_state.h"

namespace kollo2 {

Device& PlayBlockWorld::GetDevice() { return play_.host().GetDevice(); }
TextureCaches& PlayBlockWorld::Textures() { return play_.host().Textures(); }
MeshCache& PlayBlockWorld::Meshes() { return play_.host().Meshes(); }
ModelCache& PlayBlockWorld::Models() { return play_.host().Models(); }
const CellGrid& PlayBlockWorld::LevelGrid() const { return play_.LevelGrid; }
int PlayBlockWorld::LevelNumber() const { return play_.LevelNumber; }
const Countdown& PlayBlockWorld::LevelCompleteDelay() const { return play_.GameTimers[kollo2::LevelCompleteDelay]; }
int PlayBlockWorld::Random(int low, int high) { return GameRandom::Range(low, high); }
AnimatedModel& PlayBlockWorld::Hero() { return *play_.Hero; }
GridCell PlayBlockWorld::HeroCell() const { return {play_.Hero->row, play_.Hero->col}; }
int PlayBlockWorld::HeroHealth() const { return play_.Hero->health; }

void PlayBlockWorld::HurtHero(int points) { play_.HurtHero(points); }
int PlayBlockWorld::MonsterCount() const { return static_cast<int>(play_.Monsters.size()); }
AnimatedModel& PlayBlockWorld::MonsterBody(int index) { return play_.Monsters.at(static_cast<size_t>(index))->body; }

GridCell PlayBlockWorld::MonsterCell(int index) const
{
    const Monster& monster = *play_.Monsters.at(static_cast<size_t>(index));
    return {monster.row, monster.col};
}

void PlayBlockWorld::AddEffect(const SpriteEffect& effect) { play_.EffectList.push_back(effect); }
void PlayBlockWorld::AddGunProjectile(const SpriteEffect& fireBall) { play_.GunProjectiles.push_back(fireBall); }

const CellGrid& PlayHeroWorld::Grid() const { return play_.LevelGrid; }
bool PlayHeroWorld::KeyDown(int virtualKey) const { return play_.host().KeyDown(virtualKey); }
bool PlayHeroWorld::LevelComplete() const { return play_.LevelCompleteFlag; }
void PlayHeroWorld::SetWorldSpeed(float speed) { play_.WorldSpeed = speed; }
int PlayHeroWorld::Lives() const { return play_.Lives; }
int PlayHeroWorld::LoseLife() { return --play_.Lives; }
void PlayHeroWorld::StartGameOverDelay() { play_.GameTimers[GameOverDelay].Start(4.0f, 0.0f); }
void PlayHeroWorld::PlayEffect(const std::string& name) { play_.PlayEffect(name); }
void PlayHeroWorld::PlaySoftEffect(const std::string& name) { play_.PlaySoftEffect(name); }
bool PlayHeroWorld::IsSoundBusy(const std::string& name) { return play_.host().Sounds().IsSoundBusy(name); }
int PlayHeroWorld::Random(int low, int high) { return GameRandom::Range(low, high); }
void PlayHeroWorld::PlaceBomb(const PlayerCharacter& hero) { play_.PlaceBomb(hero); }
void PlayHeroWorld::CollectPickups(PlayerCharacter& hero) { play_.CollectPickups(hero); }

Device& PlayMonsterWorld::GetDevice() { return play_.host().GetDevice(); }
TextureCaches& PlayMonsterWorld::Textures() { return play_.host().Textures(); }
ModelCache& PlayMonsterWorld::Models() { return play_.host().Models(); }
EffectContext PlayMonsterWorld::Effects() { return play_.Effects(); }
const CellGrid& PlayMonsterWorld::LevelGrid() const { return play_.LevelGrid; }
int PlayMonsterWorld::Random(int low, int high) { return GameRandom::Range(low, high); }
bool PlayMonsterWorld::LevelCompleteFlag() const { return play_.LevelCompleteFlag; }
const Countdown& PlayMonsterWorld::BonusTick() const { return play_.GameTimers[kollo2::BonusTick]; }
const Countdown& PlayMonsterWorld::GameOverDelay() const { return play_.GameTimers[kollo2::GameOverDelay]; }
const Countdown& PlayMonsterWorld::TimeOverDelay() const { return play_.GameTimers[kollo2::TimeOverDelay]; }
const Countdown& PlayMonsterWorld::LevelCompleteDelay() const { return play_.GameTimers[kollo2::LevelCompleteDelay]; }
bool PlayMonsterWorld::GodActive() const { return play_.BonusActive(God); }
const AnimatedModel& PlayMonsterWorld::Hero() const { return *play_.Hero; }
GridCell PlayMonsterWorld::HeroCell() const { return {play_.Hero->row, play_.Hero->col}; }
int PlayMonsterWorld::HeroHealth() const { return play_.Hero->health; }
void PlayMonsterWorld::HurtHero(int points) { play_.HurtHero(points); }
void PlayMonsterWorld::AddFlyerProjectile(const SpriteEffect& fireBall) { play_.FlyerProjectiles.push_back(fireBall); }
void PlayMonsterWorld::PlaySoftSound(const std::string& name) { play_.PlaySoftEffect(name); }

} // namespace kollo2
