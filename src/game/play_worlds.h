#pragma once
// How blocks and the hero see the running level: thin views of the play
// state through the small interfaces those actors were written against.
#include "actors/blocks/block_world.h"
#include "actors/hero/hero_world.h"

namespace kollo2 {

class PlayState;

class PlayBlockWorld : public BlockWorld {
public:
    explicit PlayBlockWorld(PlayState& play) : play_(play) {}

    Device& GetDevice() override;
    TextureCaches& Textures() override;
    MeshCache& Meshes() override;
    ModelCache& Models() override;
    const CellGrid& LevelGrid() const override;
    int LevelNumber() const override;
    const Countdown& LevelCompleteDelay() const override;
    int Random(int low, int high) override;
    AnimatedModel& Hero() override;
    GridCell HeroCell() const override;
    int HeroHealth() const override;
    void HurtHero(int points) override;
    // No monsters walk yet: they arrive with their own classes.
    int MonsterCount() const override { return 0; }
    AnimatedModel& MonsterBody(int index) override;
    GridCell MonsterCell(int index) const override;
    void AddEffect(const SpriteEffect& effect) override;
    void AddGunProjectile(const SpriteEffect& fireBall) override;

private:
    PlayState& play_;
};

class PlayHeroWorld : public HeroWorld {
public:
    explicit PlayHeroWorld(PlayState& play) : play_(play) {}

    const CellGrid& Grid() const override;
    bool KeyDown(int virtualKey) const override;
    bool LevelComplete() const override;
    void SetWorldSpeed(float speed) override;
    int Lives() const override;
    int LoseLife() override;
    void StartGameOverDelay() override;
    void PlayEffect(const std::string& name) override;
    void PlaySoftEffect(const std::string& name) override;
    bool IsSoundBusy(const std::string& name) override;
    int Random(int low, int high) override;
    void PlaceBomb(const PlayerCharacter& hero) override;
    void CollectPickups(PlayerCharacter& hero) override;

private:
    PlayState& play_;
};

} // namespace kollo2
