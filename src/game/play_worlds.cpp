/*
 * Lets blocks and the hero reach the running level by forwarding each call to the PlayState held
 * by reference, or to that state's host, with no state of their own. Block calls read the grid,
 * level number, hero and level-complete timer, and push sprites into the play state's effect and
 * gun-projectile lists. Hero calls read keys and lives, set the world speed, start the game-over
 * delay, and pass sounds, bombs and pickups on to PlayState. Both views draw their random numbers
 * from GameRandom::Range, and neither may outlive the PlayState it was built from.
 */
#include "game/play_worlds.h"

#include <stdexcept>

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
// The namespace qualifier is needed because inside this method the plain name LevelCompleteDelay
// would find the method itself rather than the timer index.
const Countdown& PlayBlockWorld::LevelCompleteDelay() const { return play_.GameTimers[kollo2::LevelCompleteDelay]; }
int PlayBlockWorld::Random(int low, int high) { return GameRandom::Range(low, high); }
AnimatedModel& PlayBlockWorld::Hero() { return *play_.Hero; }
GridCell PlayBlockWorld::HeroCell() const { return {play_.Hero->row, play_.Hero->col}; }
int PlayBlockWorld::HeroHealth() const { return play_.Hero->health; }

void PlayBlockWorld::HurtHero(int points)
{
    play_.Hero->hurt = true;
    // Health drops by exactly points, with no floor applied here, so 10 health hurt by 25 becomes
    // -15.
    play_.Hero->health -= points;
}

// Any index throws std::out_of_range, which matches MonsterCount of 0: a caller that loops below
// MonsterCount never reaches these.
AnimatedModel& PlayBlockWorld::MonsterBody(int) { throw std::out_of_range("the level has no monsters"); }
GridCell PlayBlockWorld::MonsterCell(int) const { throw std::out_of_range("the level has no monsters"); }
void PlayBlockWorld::AddEffect(const SpriteEffect& effect) { play_.EffectList.push_back(effect); }
void PlayBlockWorld::AddGunProjectile(const SpriteEffect& fireBall) { play_.GunProjectiles.push_back(fireBall); }

const CellGrid& PlayHeroWorld::Grid() const { return play_.LevelGrid; }
bool PlayHeroWorld::KeyDown(int virtualKey) const { return play_.host().KeyDown(virtualKey); }
bool PlayHeroWorld::LevelComplete() const { return play_.LevelCompleteFlag; }
void PlayHeroWorld::SetWorldSpeed(float speed) { play_.WorldSpeed = speed; }
int PlayHeroWorld::Lives() const { return play_.Lives; }
// Returns the count after the decrement, so a hero with one life gets 0.
int PlayHeroWorld::LoseLife() { return --play_.Lives; }
// While this timer's value is nonzero, PlayUpdate's level clock takes no life and CheckGameOver
// does not show the game-over screen.
void PlayHeroWorld::StartGameOverDelay() { play_.GameTimers[GameOverDelay].Start(4.0f, 0.0f); }
void PlayHeroWorld::PlayEffect(const std::string& name) { play_.PlayEffect(name); }
void PlayHeroWorld::PlaySoftEffect(const std::string& name) { play_.PlaySoftEffect(name); }
bool PlayHeroWorld::IsSoundBusy(const std::string& name) { return play_.host().Sounds().IsSoundBusy(name); }
int PlayHeroWorld::Random(int low, int high) { return GameRandom::Range(low, high); }
void PlayHeroWorld::PlaceBomb(const PlayerCharacter& hero) { play_.PlaceBomb(hero); }
void PlayHeroWorld::CollectPickups(PlayerCharacter& hero) { play_.CollectPickups(hero); }

} // namespace kollo2
