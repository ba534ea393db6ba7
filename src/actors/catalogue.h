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
#include "core/map_codes.h"

namespace kollo2 {

struct Catalogue {
    // The level's own blocks first, then the advanced blocks.
    std::vector<std::unique_ptr<BlockDescription>> BlockCatalogue;
    int LevelBlockCount = 0; // entries that came from the level block file
    std::vector<MonsterDescription> MonsterCatalogue;
    std::vector<FlyerDescription> FlyerCatalogue;
    std::string FloorModelName;
    std::string CloudTextureName;

    // The entry a map code names (block, monster or flyer codes, see
    // map_codes.h). Null when the code is outside its range or the list is
    // too short.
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

// The most sections of each kind that map codes can reach, in a level's own
// block file and in "cfg/ablocks.txt" alike. Further sections are never read.
constexpr int MaxBlockSections = LevelBlockCodes.Count();
static_assert(AdvancedBlockCodes.Count() == MaxBlockSections);
constexpr int MaxMonsterSections = MonsterCodes.Count();
constexpr int MaxFlyerSections = FlyerCodes.Count();

// The steps of LoadCatalogue, one file each, for tools that look at one file.
// Sections are numbered from 1 and the first missing number ends the list.
int AppendBlockDescriptions(DescriptionFile& file, std::vector<std::unique_ptr<BlockDescription>>& list);
void ReadMonsterSections(DescriptionFile& file, Catalogue& catalogue);
void ReadLevelSettings(DescriptionFile& levelBlockFile, Catalogue& catalogue);

} // namespace kollo2
