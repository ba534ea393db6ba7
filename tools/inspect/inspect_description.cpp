// Description files (level block files, "cfg/ablocks.txt", "cfg/monsters.txt"):
// every full key with its raw value, then the catalogue entries the game makes
// from a file the catalogue reads.
#include <regex>

#include "actors/catalogue.h"
#include "inspector.h"

using namespace kollo2;

namespace {
std::ostream& operator<<(std::ostream& out, const Vector3& v)
{
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

std::ostream& operator<<(std::ostream& out, const Vector4& v)
{
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

// The whole name must match, with at least one digit: "map12_block.txt" matches, but
// "map_block.txt" and "xmap1_block.txt" do not.
bool IsLevelBlockFile(const std::string& name) { return std::regex_match(name, std::regex(R"(map\d+_block\.txt)")); }

// Codes are numbered from firstCode in the order AppendBlockDescriptions returns the blocks: from
// 1 for a level block file and from 501 for ablocks.txt.
void PrintBlocks(DescriptionFile& file, int firstCode, std::ostream& out)
{
    std::vector<std::unique_ptr<BlockDescription>> blocks;
    AppendBlockDescriptions(file, blocks);
    out << "-- " << blocks.size() << " block descriptions\n";
    int code = firstCode;
    for (const auto& b : blocks) {
        out << "code " << code++ << ": kind " << b->kind << " model \"" << b->model << "\" model2 \"" << b->model2
            << "\" scale " << b->scale << " offset " << b->offset << " rotation " << b->rotation << " texture \""
            << b->textureName << "\" \"" << b->textureExt << "\" x" << b->textureCount << " kindType "
            << b->kindType << " maxTime " << b->maxTime << " breakable " << b->breakable << "\n";
    }
}

void PrintMonsters(DescriptionFile& file, std::ostream& out)
{
    Catalogue catalogue;
    ReadMonsterSections(file, catalogue);
    out << "-- " << catalogue.MonsterCatalogue.size() << " monster descriptions\n";
    // Monsters are numbered from 101 and flyers from 201, each in catalogue order.
    int code = 101;
    for (const MonsterDescription& m : catalogue.MonsterCatalogue)
        out << "code " << code++ << ": model \"" << m.model << "\" kind " << m.kind << " skin " << m.skin
            << " sightRange " << m.sightRange << " maxSpeed " << m.maxSpeed << " kickPower " << m.kickPower
            << " offset " << m.offset << "\n";
    out << "-- " << catalogue.FlyerCatalogue.size() << " flyer descriptions\n";
    code = 201;
    for (const FlyerDescription& f : catalogue.FlyerCatalogue)
        out << "code " << code++ << ": model \"" << f.model << "\" skin " << f.skin << "\n";
}

// Any .txt file is accepted; the file's bytes are not looked at.
bool AcceptsDescription(const std::string& path, const std::vector<uint8_t>&) { return HasExtension(path, ".txt"); }

int InspectDescription(const std::string& path, std::ostream& out, std::ostream& err)
{
    DescriptionFile file;
    // The key table is printed even when Load fails. The error goes to err only after all output,
    // and Load's result becomes the return value.
    int result = file.Load(path);
    for (const auto& [key, value] : file.Table())
        out << key << " = " << value << "\n";
    std::string name = FileName(path);
    // The catalogue view is chosen by file name alone; any other .txt file gets only the key
    // table.
    if (IsLevelBlockFile(name)) {
        PrintBlocks(file, 1, out);
        Catalogue settings;
        ReadLevelSettings(file, settings);
        out << "floor_model \"" << settings.FloorModelName << "\" cloud_texture \"" << settings.CloudTextureName
            << "\"\n";
    } else if (name == "ablocks.txt") {
        PrintBlocks(file, 501, out);
    } else if (name == "monsters.txt") {
        PrintMonsters(file, out);
    }
    if (result != 0)
        err << path << ": " << file.Error() << "\n";
    return result;
}

InspectorRegistration registration{{"description", 5, AcceptsDescription, InspectDescription}};
} // namespace
