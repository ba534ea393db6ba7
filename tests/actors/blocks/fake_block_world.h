/*
 * Implements the block world interface for tests by forwarding each override to fields the test
 * sets directly. Effects and gun projectiles the blocks spawn are recorded in lists for the test
 * to inspect. Random numbers come from ScriptedRandom, and Description fills a block description
 * with fixed test values for a kind.
 */
#pragma once
// A world for blocks under test: the generated game data, a recording
// device, an open grid, a hero and monsters that are plain bodies, and random
// draws the test scripts.
#include <memory>
#include <string>
#include <vector>

#include "actors/blocks/block_world.h"
#include "render/animated_model.h"
#include "render/mesh_cache.h"
#include "render/sprite_effect.h"
#include "support/fake_hero.h"
#include "support/fake_level_data.h"

namespace kollo2 {

class FakeBlockWorld : public BlockWorld, public FakeLevelData, public FakeHero {
public:
    // Meshes load from the test data folder, so blocks attach real files such as crate1.x.
    MeshCache meshes{DATA_DIR "/xfiles"};
    int levelNumber = 1;
    Countdown levelCompleteDelay;

    // Bodies and cells are parallel vectors that AddMonster always grows together, so one index
    // names one monster in both. The bodies are held by unique_ptr, so the references AddMonster
    // returns stay valid as the vector grows.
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
    int Random(int low, int high) override { return ScriptedRandom(low, high); }
    AnimatedModel& Hero() override { return hero; }
    GridCell HeroCell() const override { return heroCell; }
    int HeroHealth() const override { return heroHealth; }
    void HurtHero(int points) override { Hurt(points); }
    int MonsterCount() const override { return static_cast<int>(monsters.size()); }
    // at() throws std::out_of_range for a bad index instead of reading past the end.
    AnimatedModel& MonsterBody(int index) override { return *monsters.at(static_cast<size_t>(index)); }
    GridCell MonsterCell(int index) const override { return monsterCells.at(static_cast<size_t>(index)); }
    void AddEffect(const SpriteEffect& effect) override { effectList.push_back(effect); }
    void AddGunProjectile(const SpriteEffect& fireBall) override { gunProjectiles.push_back(fireBall); }
};

// A description as the catalogue would make it for the kind.
inline std::unique_ptr<BlockDescription> Description(int kind, const std::string& model = "crate1.x")
{
    // The fields set after this are fixed test values; tests override the ones they check, such as
    // textureName, maxTime or breakable.
    auto d = MakeBlockDescription(kind);
    d->kind = kind;
    d->model = model;
    d->model2 = "slide2.x";
    d->scale = {1.0f, 1.0f, 1.0f};
    d->textureName = "magic";
    d->textureExt = "tga";
    d->textureCount = 8;
    d->maxTime = 5.0f;
    // Breakable starts at 1, so a test wanting 0 sets it explicitly.
    d->breakable = 1;
    return d;
}

} // namespace kollo2
