#pragma once
// The catalogue the forty levels are built from: four themed worlds with
// their own walls and crates, the shared advanced blocks and the enemies.
// Every model, mesh and texture name the levels use is listed here, in one
// place, so it is easy to keep in step with the generated art.
#include <string>
#include <vector>

#include "level_rules.h"

struct BlockSection {
    std::string comment;
    int kind;
    std::string xmodel, xmodel2, textureName, textureExt;
    int textureCount = 0, kindType = 0;
    double maxTime = 0;
    int breakable = 0;
    double height = 0; // the description's Pos y: flat floor sprites are laid on the floor at -30
};

struct World {
    std::string name, floorModel, cloudTexture;
    std::vector<BlockSection> blocks; // Block1.. of each level file of the world
};

// Codes of the level's own blocks (the same in every world).
enum LevelBlockCode { kWall = 1, kCrate = 2, kBarrel = 3, kPillar = 4 };
// Codes of the advanced blocks of "cfg/ablocks.txt".
enum AdvancedCode {
    kGun = 501, kSlider, kRiser, kFireTrap, kFireRows, kFireColumns, kOilFloor, kPool, kMagic, kBrazier, kArmouredGun,
};
// Codes of "cfg/monsters.txt".
enum EnemyCode { kWalker1 = 101, kWalker2, kWalker3, kRoller1, kRoller2, kFlyer1 = 201, kFlyer2 };

constexpr int kWorldCount = 4, kLevelsPerWorld = 10;

const std::vector<World>& Worlds();
const std::vector<BlockSection>& AdvancedBlocks();

std::string BlockFileText(const World& world, int level);
std::string AdvancedBlocksText();
std::string MonstersText();
std::string LightsText();

// The facts the level checks need, for a level of the given world.
LevelFacts FactsFor(const World& world);
