#pragma once
// What the small numbers of a level map stand for: the block, monster and
// flyer descriptions of the level's block file, "cfg/ablocks.txt" and
// "cfg/monsters.txt", and the level's floor and cloud settings. Rebuilt at
// every level start; needs no device.
#include <memory>
#include <string>
#include <vector>

#include "actors/block_description.h"
#include "actors/description_file.h"
#include "actors/monster_description.h"

namespace kollo2 {

struct Catalogue {
    // The level's own blocks first, then the advanced blocks.
    std::vector<std::unique_ptr<BlockDescription>> BlockCatalogue;
    int LevelBlockCount = 0; // entries that came from the level block file
    std::vector<MonsterDescription> MonsterCatalogue;
    std::vector<FlyerDescription> FlyerCatalogue;
    std::string FloorModelName;
    std::string CloudTextureName;

    // The entry a map code names: block codes 1..98 (entry code - 1) and
    // 501..598 (entry code - 501 + LevelBlockCount), monster codes 101..199,
    // flyer codes 201..299. Null when the code is outside its range or the
    // list is too short.
    const BlockDescription* BlockOfCode(int code) const;
    const MonsterDescription* MonsterOfCode(int code) const;
    const FlyerDescription* FlyerOfCode(int code) const;
};

// Replaces the whole catalogue from the level block file and, under
// dataFolder, "cfg/ablocks.txt" and "cfg/monsters.txt". A missing shared file
// or a syntax error only makes the lists shorter; a level block file that
// cannot be read, or a file name in any of them that leaves the data folder,
// is a fatal data error naming the file.
void LoadCatalogue(Catalogue& catalogue, const std::string& levelBlockFile, const std::string& dataFolder);

// The most sections of each kind that map codes can reach: block codes 1..98
// for a level's own blocks and 501..598 for the advanced ones, monster codes
// 101..199, flyer codes 201..299. Further sections are never read.
constexpr int MaxBlockSections = 98;
constexpr int MaxMonsterSections = 99;
constexpr int MaxFlyerSections = 99;

// The steps of LoadCatalogue, one file each, for tools that look at one file.
// Sections are numbered from 1 and the first missing number ends the list.
int AppendBlockDescriptions(DescriptionFile& file, std::vector<std::unique_ptr<BlockDescription>>& list);
void ReadMonsterSections(DescriptionFile& file, Catalogue& catalogue);
void ReadLevelSettings(DescriptionFile& levelBlockFile, Catalogue& catalogue);

} // namespace kollo2
