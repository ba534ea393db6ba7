#include "actors/catalogue.h"

namespace kollo2 {

namespace {
// Calls read("Block1"), read("Block2")... up to the first number with no section.
template <typename ReadSection>
int ForEachNumberedSection(const DescriptionFile& file, const std::string& base, ReadSection read)
{
    int n = 1;
    for (; file.HasSection(base + std::to_string(n)); ++n)
        read(base + std::to_string(n));
    return n - 1;
}

template <typename Entry>
const Entry* EntryOfCode(const std::vector<Entry>& list, int code, int first, int last)
{
    if (code < first || code > last || static_cast<size_t>(code - first) >= list.size())
        return nullptr;
    return &list[static_cast<size_t>(code - first)];
}
} // namespace

const BlockDescription* Catalogue::BlockOfCode(int code) const
{
    int index;
    if (code >= 1 && code <= 98)
        index = code - 1;
    else if (code >= 501 && code <= 598)
        index = code - 501 + LevelBlockCount;
    else
        return nullptr;
    return static_cast<size_t>(index) < BlockCatalogue.size() ? BlockCatalogue[static_cast<size_t>(index)].get()
                                                                : nullptr;
}

const MonsterDescription* Catalogue::MonsterOfCode(int code) const
{
    return EntryOfCode(MonsterCatalogue, code, 101, 199);
}

const FlyerDescription* Catalogue::FlyerOfCode(int code) const { return EntryOfCode(FlyerCatalogue, code, 201, 299); }

int AppendBlockDescriptions(DescriptionFile& file, std::vector<std::unique_ptr<BlockDescription>>& list)
{
    return ForEachNumberedSection(file, "Block", [&](const std::string& section) {
        int kind = file.GetInt(section + ".Kind", 0);
        std::unique_ptr<BlockDescription> description = MakeBlockDescription(kind);
        description->kind = kind;
        description->Load(file, section);
        list.push_back(std::move(description));
    });
}

void ReadMonsterSections(DescriptionFile& file, Catalogue& catalogue)
{
    catalogue.MonsterCatalogue.clear();
    ForEachNumberedSection(file, "Monster", [&](const std::string& section) {
        catalogue.MonsterCatalogue.emplace_back().Load(file, section);
    });
    catalogue.FlyerCatalogue.clear();
    ForEachNumberedSection(file, "Flyer", [&](const std::string& section) {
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
    level.Load(levelBlockFile);
    catalogue.LevelBlockCount = AppendBlockDescriptions(level, catalogue.BlockCatalogue);
    advanced.Load(dataFolder + "/cfg/ablocks.txt");
    AppendBlockDescriptions(advanced, catalogue.BlockCatalogue);
    monsters.Load(dataFolder + "/cfg/monsters.txt");
    ReadMonsterSections(monsters, catalogue);
    ReadLevelSettings(level, catalogue);
}

} // namespace kollo2
