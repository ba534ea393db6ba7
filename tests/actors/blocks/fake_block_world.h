#pragma once
// A world for blocks under test: the generated game data, a recording
// device, an open grid, a hero and monsters that are plain bodies, and random
// draws the test scripts.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/blocks/block_world.h"
#include "platform/recording_device.h"
#include "render/animated_model.h"
#include "render/mesh_cache.h"
#include "render/model_cache.h"
#include "render/sprite_effect.h"
#include "render/texture_cache.h"

namespace kollo2 {

class FakeBlockWorld : public BlockWorld {
public:
    FakeBlockWorld()
    {
        textures.model = TextureCache(100, DATA_DIR "/model");
        textures.sprite = TextureCache(500, DATA_DIR "/textures");
        for (auto& line : grid)
            line.fill(0);
    }

    RecordingDevice device;
    TextureCaches textures;
    MeshCache meshes{DATA_DIR "/xfiles"};
    ModelCache models{DATA_DIR "/model"};
    CellGrid grid{};
    int levelNumber = 1;
    Countdown levelCompleteDelay;
    // Answers of the next Random calls; an empty queue answers the low end.
    std::deque<int> randomAnswers;
    std::vector<std::pair<int, int>> randomRanges; // every range asked for

    AnimatedModel hero;
    GridCell heroCell{-1, -1};
    int heroHealth = 100;
    int hurtFlag = 0;

    std::vector<std::unique_ptr<AnimatedModel>> monsters;
    std::vector<GridCell> monsterCells;

    std::vector<SpriteEffect> effectList;
    std::vector<SpriteEffect> gunProjectiles;

    AnimatedModel& AddMonster(GridCell cell)
    {
        monsterCells.push_back(cell);
        return *monsters.emplace_back(std::make_unique<AnimatedModel>());
    }

    Device& GetDevice() override { return device; }
    TextureCaches& Textures() override { return textures; }
    MeshCache& Meshes() override { return meshes; }
    ModelCache& Models() override { return models; }
    const CellGrid& LevelGrid() const override { return grid; }
    int LevelNumber() const override { return levelNumber; }
    const Countdown& LevelCompleteDelay() const override { return levelCompleteDelay; }
    int Random(int low, int high) override
    {
        randomRanges.emplace_back(low, high);
        if (randomAnswers.empty())
            return low;
        int answer = randomAnswers.front();
        randomAnswers.pop_front();
        return answer;
    }
    AnimatedModel& Hero() override { return hero; }
    GridCell HeroCell() const override { return heroCell; }
    int HeroHealth() const override { return heroHealth; }
    void HurtHero(int points) override
    {
        hurtFlag = 1;
        heroHealth -= points;
    }
    int MonsterCount() const override { return static_cast<int>(monsters.size()); }
    AnimatedModel& MonsterBody(int index) override { return *monsters.at(static_cast<size_t>(index)); }
    GridCell MonsterCell(int index) const override { return monsterCells.at(static_cast<size_t>(index)); }
    void AddEffect(const SpriteEffect& effect) override { effectList.push_back(effect); }
    void AddGunProjectile(const SpriteEffect& fireBall) override { gunProjectiles.push_back(fireBall); }
};

// A description as the catalogue would make it for the kind.
inline std::unique_ptr<BlockDescription> Description(int kind, const std::string& model = "crate1.x")
{
    auto d = MakeBlockDescription(kind);
    d->kind = kind;
    d->model = model;
    d->model2 = "slide2.x";
    d->scale = {1.0f, 1.0f, 1.0f};
    d->textureName = "magic";
    d->textureExt = "tga";
    d->textureCount = 8;
    d->maxTime = 5.0f;
    d->breakable = 1;
    return d;
}

} // namespace kollo2
