#pragma once
// What monsters, flyers and their projectiles may see and touch of the running
// game. The play state implements it; tests give them a small world of their
// own. They never see the rest of the game.
#include <string>

#include "actors/hero/player_character.h"
#include "core/countdown.h"
#include "core/grid.h"
#include "render/animated_model.h"
#include "render/effect_group.h"

namespace kollo2 {

class ModelCache;
struct SpriteEffect;
struct TextureCaches;

class MonsterWorld {
public:
    virtual ~MonsterWorld() = default;

    // Bodies are loaded on this device from the level's studio models, their
    // skins going to the model texture cache.
    virtual Device& GetDevice() = 0;
    virtual TextureCaches& Textures() = 0;
    virtual ModelCache& Models() = 0;
    // Everything effect groups and sprites are made and updated with: the
    // sprite texture cache, EffectTick as the puff countdown, EffectList as
    // the single effects and DecalList as the ground decals.
    virtual EffectContext Effects() = 0;

    // LevelGrid: 0 is a free cell. Callers treat cells outside it as blocked.
    virtual const CellGrid& LevelGrid() const = 0;
    // The shared generator: an integer low..high inclusive (GameRandom::Range).
    virtual int Random(int low, int high) = 0;

    // Set once the last fuel container is taken: enemies stand idle.
    virtual bool LevelCompleteFlag() const = 0;
    // The endless 1-second tick: flyers pick a new wander goal when it fires.
    virtual const Countdown& BonusTick() const = 0;
    // Once any of these is started (period no longer 0) fire balls stop
    // hurting; LevelCompleteDelay also stops flyers firing.
    virtual const Countdown& GameOverDelay() const = 0;
    virtual const Countdown& TimeOverDelay() const = 0;
    virtual const Countdown& LevelCompleteDelay() const = 0;
    // The god bonus (id 3) runs: strikes, flyer fire and gun fire balls spare the hero.
    virtual bool GodActive() const = 0;

    // The hero's body: position, current sequence ("pain1") and the dying and
    // return-guard countdowns.
    virtual const AnimatedModel& Hero() const = 0;
    // The hero's cell as its update last located it.
    virtual GridCell HeroCell() const = 0;
    virtual int HeroHealth() const = 0;
    // Sets the hero's hurt flag and takes the points off its health.
    virtual void HurtHero(int points) = 0;

    // Hands a flyer's fire ball to FlyerProjectiles, which flies and lands it.
    virtual void AddFlyerProjectile(const SpriteEffect& fireBall) = 0;
    // Plays an effect at the soft volume (activeSoundVolume x 90 - 10000) when sound is on.
    virtual void PlaySoftSound(const std::string& name) = 0;
};

// Characters that keep a sequence running ask for it only when it is not already current.
inline void SelectIfNew(AnimatedModel& model, const char* sequence)
{
    if (model.sequenceName != sequence)
        model.SelectSequence(sequence);
}

// Nothing walks or rolls off the grid: cells outside it count as taken.
inline bool CellIsFree(const CellGrid& grid, int row, int column)
{
    return InsideGrid(row, column) && grid[row][column] == 0;
}

} // namespace kollo2
