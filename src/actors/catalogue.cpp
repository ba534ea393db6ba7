/*
 * Builds the catalogue that turns map codes into block, monster and flyer descriptions.
 * LoadCatalogue reads the level's block file, then the shared advanced-block file, then the
 * monsters file, appending numbered sections in that order. It passes every data file name they
 * mention to RequireDataName together with the file that held it. The code lookups map a code to a
 * list index and return null rather than reading past a list.
 */
#include "actors/catalogue.h"

#include "platform/data_file.h"
#include "platform/fatal_error.h"

namespace kollo2 {

namespace {
// Calls read("Block1"), read("Block2")... up to the first number with no
// section, or the most sections the game can use.
template <typename ReadSection>
int ForEachNumberedSection(const DescriptionFile& file, const std::string& base, int maxSections, ReadSection read)
{
    // n is the number about to be read, so the loop ends one past the last section read: with
    // Block1, Block2 and Block4 present it reads two, stops at 3 and returns 2; a missing Block1
    // gives 0.
    int n = 1;
    for (; n <= maxSections && file.HasSection(base + std::to_string(n)); ++n)
        read(base + std::to_string(n));
    return n - 1;
}

void RequireBlockNames(const std::vector<std::unique_ptr<BlockDescription>>& list, size_t first,
                       const std::string& heldBy)
{
    // Starting at first lets the advanced blocks, appended after the level's own, be checked
    // against their own file name without checking the level's entries twice.
    for (size_t i = first; i < list.size(); ++i) {
        const BlockDescription& d = *list[i];
        for (const std::string& name : {d.model, d.model2, d.textureName + "." + d.textureExt})
            RequireDataName(name, heldBy);
    }
}

void RequireActorNames(const Catalogue& catalogue, const std::string& heldBy)
{
    for (const MonsterDescription& monster : catalogue.MonsterCatalogue)
        RequireDataName(monster.model, heldBy);
    for (const FlyerDescription& flyer : catalogue.FlyerCatalogue)
        RequireDataName(flyer.model, heldBy);
}

template <typename Entry>
const Entry* EntryOfCode(const std::vector<Entry>& list, int code, MapCodeRange codes)
{
    // Both checks are needed: a code inside its range can still point past a list whose file had
    // fewer sections.
    if (!codes.Holds(code) || static_cast<size_t>(codes.EntryOf(code)) >= list.size())
        return nullptr;
    return &list[static_cast<size_t>(codes.EntryOf(code))];
}
} // namespace

const BlockDescription* Catalogue::BlockOfCode(int code) const
{
    const int index = BlockEntryOfCode(code, LevelBlockCount);
    // A negative index gives null before it is used to subscript the list.
    if (index < 0)
        return nullptr;
    return static_cast<size_t>(index) < BlockCatalogue.size() ? BlockCatalogue[static_cast<size_t>(index)].get()
                                                                : nullptr;
}

const MonsterDescription* Catalogue::MonsterOfCode(int code) const
{
    return EntryOfCode(MonsterCatalogue, code, MonsterCodes);
}

const FlyerDescription* Catalogue::FlyerOfCode(int code) const { return EntryOfCode(FlyerCatalogue, code, FlyerCodes); }

int AppendBlockDescriptions(DescriptionFile& file, std::vector<std::unique_ptr<BlockDescription>>& list)
{
    return ForEachNumberedSection(file, "Block", MaxBlockSections, [&](const std::string& section) {
        // A section with no Kind key is read as kind 0; the kind picks the description type and is
        // stored on it before Load reads the section's other keys.
        int kind = file.GetInt(section + ".Kind", 0);
        std::unique_ptr<BlockDescription> description = MakeBlockDescription(kind);
        description->kind = kind;
        description->Load(file, section);
        list.push_back(std::move(description));
    });
}

void ReadMonsterSections(DescriptionFile& file, Catalogue& catalogue)
{
    // Each list is cleared first, so a missing or empty monsters file leaves no monsters or flyers
    // from an earlier load.
    catalogue.MonsterCatalogue.clear();
    ForEachNumberedSection(file, "Monster", MaxMonsterSections, [&](const std::string& section) {
        catalogue.MonsterCatalogue.emplace_back().Load(file, section);
    });
    catalogue.FlyerCatalogue.clear();
    ForEachNumberedSection(file, "Flyer", MaxFlyerSections, [&](const std::string& section) {
        catalogue.FlyerCatalogue.emplace_back().Load(file, section);
    });
}

void ReadLevelSettings(DescriptionFile& levelBlockFile, Catalogue& catalogue)
{
    catalogue.FloorModelName = levelBlockFile.GetString("floor_model", "floor1.x");
    catalogue.CloudTextureName = levelBlockFile.GetString("cloud_texture", "cloud4.jpg");
}

void LoadCatalogue(Catalogue& catalogue, const std::string& levelBlockFile, const std::string& dataFolder)
{
    DescriptionFile level, advanced, monsters;
    catalogue.BlockCatalogue.clear();
    // Without its own blocks the level is not the level asked for.
    if (level.Load(levelBlockFile) != 0 && level.Unreadable())
        FatalDataError(levelBlockFile, "the level's block file cannot be read: " + level.Error());
    // The level's blocks go in first and their count is kept, since BlockOfCode resolves codes
    // against LevelBlockCount and the advanced checks below start at that index.
    catalogue.LevelBlockCount = AppendBlockDescriptions(level, catalogue.BlockCatalogue);
    RequireBlockNames(catalogue.BlockCatalogue, 0, levelBlockFile);
    const std::string advancedFile = dataFolder + "/cfg/ablocks.txt";
    // The result is ignored: an unreadable file has an empty table and adds no sections, and a
    // syntax error keeps only the sections stored before it.
    advanced.Load(advancedFile);
    AppendBlockDescriptions(advanced, catalogue.BlockCatalogue);
    RequireBlockNames(catalogue.BlockCatalogue, static_cast<size_t>(catalogue.LevelBlockCount), advancedFile);
    const std::string monstersFile = dataFolder + "/cfg/monsters.txt";
    monsters.Load(monstersFile);
    ReadMonsterSections(monsters, catalogue);
    RequireActorNames(catalogue, monstersFile);
    ReadLevelSettings(level, catalogue);
    RequireDataName(catalogue.FloorModelName, levelBlockFile);
    RequireDataName(catalogue.CloudTextureName, levelBlockFile);
}

} // namespace kollo2
