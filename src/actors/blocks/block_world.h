#pragma once
// What a block may see and touch of the running game. The application object
// implements it; tests give blocks a small world of their own. Blocks never
// see the rest of the game.
#include "core/countdown.h"
#include "core/grid.h"

namespace kollo2 {

class AnimatedModel;
class Device;
class MeshCache;
class ModelCache;
struct SpriteEffect;
struct TextureCaches;

class BlockWorld {
public:
    virtual ~BlockWorld() = default;

    // The device that meshes, sprite frames and models are loaded on.
    virtual Device& GetDevice() = 0;
    // The four texture caches (sprite frames, model skins) and the name of
    // the texture drawn last, which mesh, model and sprite drawing share.
    virtual TextureCaches& Textures() = 0;
    // The level's X-file meshes, shared by name.
    virtual MeshCache& Meshes() = 0;
    // The level's studio models, shared by name (the gun and its post).
    virtual ModelCache& Models() = 0;

    // LevelGrid: 0 is a free cell. Guns aim and hazards turn back by it.
    virtual const CellGrid& LevelGrid() const = 0;
    // 1..40; guns fire faster on later levels.
    virtual int LevelNumber() const = 0;
    // Once started (its period is no longer 0) traps stop hurting.
    virtual const Countdown& LevelCompleteDelay() const = 0;
    // The shared generator: an integer low..high inclusive (GameRandom::Range).
    virtual int Random(int low, int high) = 0;

    // The hero's body: position and previous position (the slow floor halves
    // its step), current sequence ("pain1", "run1") and the return guard.
    virtual AnimatedModel& Hero() = 0;
    // The hero's cell as its update last located it.
    virtual GridCell HeroCell() const = 0;
    virtual int HeroHealth() const = 0;
    // Sets the hero's hurt flag and takes the points off its health.
    virtual void HurtHero(int points) = 0;

    // Monsters, in list order: body and located cell (the slow floor slows them too).
    virtual int MonsterCount() const = 0;
    virtual AnimatedModel& MonsterBody(int index) = 0;
    virtual GridCell MonsterCell(int index) const = 0;

    // Hands an effect to the play update's EffectList, which updates, draws and frees it.
    virtual void AddEffect(const SpriteEffect& effect) = 0;
    // Hands a fire ball to GunProjectiles: the play update flies it and tests it against the hero.
    virtual void AddGunProjectile(const SpriteEffect& fireBall) = 0;
};

} // namespace kollo2
