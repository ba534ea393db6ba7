#pragma once
// A world for monsters and flyers under test: the generated game data, a
// recording device, an open grid, a hero that is a plain body, random draws
// the test scripts, and the lists the enemies hand things to.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "actors/monsters/monster_world.h"
#include "platform/recording_device.h"
#include "render/model_cache.h"
#include "render/sprite_effect.h"
#include "render/texture_cache.h"

namespace kollo2 {

class FakeMonsterWorld : public MonsterWorld {
public:
    FakeMonsterWorld()
    {
        textures.model = TextureCache(100, DATA_DIR "/model");
        textures.sprite = TextureCache(500, DATA_DIR "/textures");
        for (auto& line : grid)
            line.fill(0);
    }

    RecordingDevice device;
    TextureCaches textures;
    ModelCache models{DATA_DIR "/model"};
    CellGrid grid{};
    // Answers of the next Random calls; an empty queue answers the low end.
    std::deque<int> randomAnswers;
    std::vector<std::pair<int, int>> randomRanges; // every range asked for

    bool levelComplete = false;
    Countdown bonusTick, gameOverDelay, timeOverDelay, levelCompleteDelay;
    Countdown effectTick; // the puff countdown of the effects
    bool god = false;

    AnimatedModel hero;
    GridCell heroCell{0, 0};
    int heroHealth = 100;
    int hurtFlag = 0;
    std::vector<int> hurts; // points of every hurt, in order

    std::vector<SpriteEffect> effectList, decalList, flyerProjectiles;
    std::vector<std::string> sounds;

    // Puts the hero on a cell's centre at the height the level start gives it.
    void PlaceHero(int row, int col)
    {
        hero.motion.position = CellCentre(row, col, 20.0f);
        heroCell = {row, col};
    }

    Device& GetDevice() override { return device; }
    TextureCaches& Textures() override { return textures; }
    ModelCache& Models() override { return models; }
    EffectContext Effects() override { return {device, textures.sprite, effectTick, effectList, decalList}; }
    const CellGrid& LevelGrid() const override { return grid; }
    int Random(int low, int high) override
    {
        randomRanges.emplace_back(low, high);
        if (randomAnswers.empty())
            return low;
        int answer = randomAnswers.front();
        randomAnswers.pop_front();
        return answer;
    }
    bool LevelCompleteFlag() const override { return levelComplete; }
    const Countdown& BonusTick() const override { return bonusTick; }
    const Countdown& GameOverDelay() const override { return gameOverDelay; }
    const Countdown& TimeOverDelay() const override { return timeOverDelay; }
    const Countdown& LevelCompleteDelay() const override { return levelCompleteDelay; }
    bool GodActive() const override { return god; }
    const AnimatedModel& Hero() const override { return hero; }
    GridCell HeroCell() const override { return heroCell; }
    int HeroHealth() const override { return heroHealth; }
    void HurtHero(int points) override
    {
        hurtFlag = 1;
        heroHealth -= points;
        hurts.push_back(points);
    }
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
