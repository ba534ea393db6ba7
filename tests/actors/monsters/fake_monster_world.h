#pragma once
// A world for monsters and flyers under test: the generated game data, a
// recording device, an open grid, a hero that is a plain body, random draws
// the test scripts, and the lists the enemies hand things to.
#include <string>
#include <vector>

#include "actors/monsters/monster_world.h"
#include "render/sprite_effect.h"
#include "support/fake_hero.h"
#include "support/fake_level_data.h"

namespace kollo2 {

class FakeMonsterWorld : public MonsterWorld, public FakeLevelData, public FakeHero {
public:
    bool levelComplete = false;
    Countdown bonusTick, gameOverDelay, timeOverDelay, levelCompleteDelay;
    Countdown effectTick; // the puff countdown of the effects
    bool god = false;

    std::vector<SpriteEffect> effectList, decalList, flyerProjectiles;
    std::vector<std::string> sounds;

    Device& GetDevice() override { return device; }
    TextureCaches& Textures() override { return textures; }
    ModelCache& Models() override { return models; }
    EffectContext Effects() override { return {device, textures.sprite, effectTick, effectList, decalList}; }
    const CellGrid& LevelGrid() const override { return grid; }
    int Random(int low, int high) override { return ScriptedRandom(low, high); }
    bool LevelCompleteFlag() const override { return levelComplete; }
    const Countdown& BonusTick() const override { return bonusTick; }
    const Countdown& GameOverDelay() const override { return gameOverDelay; }
    const Countdown& TimeOverDelay() const override { return timeOverDelay; }
    const Countdown& LevelCompleteDelay() const override { return levelCompleteDelay; }
    bool GodActive() const override { return god; }
    const AnimatedModel& Hero() const override { return hero; }
    GridCell HeroCell() const override { return heroCell; }
    int HeroHealth() const override { return heroHealth; }
    void HurtHero(int points) override { Hurt(points); }
    void AddFlyerProjectile(const SpriteEffect& fireBall) override { flyerProjectiles.push_back(fireBall); }
    void PlaySoftSound(const std::string& name) override { sounds.push_back(name); }
};

// Walls of 1 on every cell, to carve corridors and rooms out of.
inline void FillWithWalls(CellGrid& grid)
{
    for (auto& line : grid)
        line.fill(1);
}

} // namespace kollo2
