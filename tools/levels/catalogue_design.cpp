#include "catalogue_design.h"

#include <sstream>

namespace {
struct EnemySection {
    std::string section, comment, model;
    int kind, skin, kickPower;
    double maxSpeed;
};

const std::vector<EnemySection>& Enemies()
{
    static const std::vector<EnemySection> enemies = {
        {"Monster1", "a slow green grub that hunts the hero", "monster1.mdl", 0, 0, 15, 200},
        {"Monster2", "a sand beetle, harder hitting", "monster2.mdl", 0, 0, 25, 200},
        {"Monster3", "the fortress guard", "monster3.mdl", 0, 0, 35, 200},
        {"Monster4", "a rolling ball that patrols the corridors", "ball1.mdl", 1, 0, 20, 150},
        {"Monster5", "a fast spiked ball", "ball2.mdl", 1, 1, 30, 190},
        {"Flyer1", "a scout drone", "flyer1.mdl", -1, 0, 0, 0},
        {"Flyer2", "a jet fighter with exhaust flames", "flyer2.mdl", -1, 0, 0, 0},
    };
    return enemies;
}

World MakeWorld(int n, const std::string& name)
{
    const std::string k = std::to_string(n);
    return {name, "floor" + k + ".x", "cloud" + k + ".jpg",
            {
                {"code 1: the walls, never broken", 0, "wall" + k + ".x", "", "", "", 0, 0, 0, 0},
                {"code 2: a crate, broken by a blast", 0, "crate" + k + ".x", "", "", "", 0, 0, 0, 1},
                {"code 3: a barrel, broken by a blast", 0, "barrel" + k + ".x", "", "", "", 0, 0, 0, 1},
                {"code 4: a pillar that stops blasts", 0, "pillar" + k + ".x", "", "", "", 0, 0, 0, 0},
            }};
}

void WriteSection(std::ostringstream& out, const std::string& name, const BlockSection& b)
{
    out << "\n// " << b.comment << "\n" << name << " = {\n    Kind = " << b.kind << "\n";
    if (!b.xmodel.empty())
        out << "    Xmodel = \"" << b.xmodel << "\"\n";
    if (!b.xmodel2.empty())
        out << "    Xmodel2 = \"" << b.xmodel2 << "\"\n";
    out << "    Scale = [1 1 1]\n    Pos = [0 0 0]\n";
    if (!b.textureName.empty())
        out << "    TextureName = \"" << b.textureName << "\"\n    TextureExt = \"" << b.textureExt
            << "\"\n    NumTextures = " << b.textureCount << "\n";
    if (b.kind == 6)
        out << "    KindType = " << b.kindType << "\n    MaxTime = " << b.maxTime << "\n";
    out << "    Breakable = " << b.breakable << "\n}\n";
}

void WriteBlocks(std::ostringstream& out, const std::vector<BlockSection>& blocks)
{
    for (std::size_t i = 0; i < blocks.size(); ++i)
        WriteSection(out, "Block" + std::to_string(i + 1), blocks[i]);
}
} // namespace

const std::vector<World>& Worlds()
{
    static const std::vector<World> worlds = {
        MakeWorld(1, "Green Meadows"), MakeWorld(2, "Desert Ruins"), MakeWorld(3, "Ice Works"),
        MakeWorld(4, "Volcano"), MakeWorld(5, "Iron Fortress"),
    };
    return worlds;
}

const std::vector<BlockSection>& AdvancedBlocks()
{
    // Sprite sequences: "fx1_" (9 frames) is fire, "flare1_0" (16) a glow.
    static const std::vector<BlockSection> blocks = {
        {"501: a gun turret on a post; a blast breaks it", 4, "gun_base.x", "", "", "", 0, 0, 0, 1},
        {"502: a sliding door that shuttles out and back; always breakable", 2, "slider1.x", "slider2.x", "", "", 0, 0, 0, 1},
        {"503: floor spikes rising every 3 s; walked on", 5, "spikes1.x", "", "", "", 0, 0, 0, 0},
        {"504: a fire vent burning the last third of every 6 s; walked on", 6, "firetrap1.x", "", "fx1_", "jpg", 9, 0, 6, 0},
        {"505: a fire cart patrolling up and down its column; walked on", 6, "firecart1.x", "", "fx1_", "jpg", 9, 1, 4, 0},
        {"506: a fire cart patrolling along its row; walked on", 6, "firecart1.x", "", "fx1_", "jpg", 9, 3, 4, 0},
        {"507: an oil slick that halves the running speed; walked on", 7, "", "", "oil", "tga", 1, 0, 0, 0},
        {"508: a pit; nothing crosses it", 3, "", "", "pit", "tga", 1, 0, 0, 0},
        {"509: a glowing beacon; walked through", 8, "beacon1.x", "", "flare1_0", "jpg", 16, 0, 0, 0},
        {"510: a burning torch pillar; never broken", 1, "torch1.x", "", "fx1_", "jpg", 9, 0, 0, 0},
        {"511: an armoured gun turret; never broken", 4, "gun_base.x", "", "", "", 0, 0, 0, 0},
    };
    return blocks;
}

std::string BlockFileText(const World& world, int level)
{
    std::ostringstream out;
    out << "// Level " << level << ": " << world.name << "\n"
        << "floor_model = \"" << world.floorModel << "\"\n"
        << "cloud_texture = \"" << world.cloudTexture << "\"\n";
    WriteBlocks(out, world.blocks);
    return out.str();
}

std::string AdvancedBlocksText()
{
    std::ostringstream out;
    out << "// Blocks shared by every level, map codes 501 and up.\n";
    WriteBlocks(out, AdvancedBlocks());
    return out.str();
}

std::string MonstersText()
{
    std::ostringstream out;
    out << "// Enemies: MonsterN is map code 100 + N, FlyerN is map code 200 + N.\n";
    for (const EnemySection& e : Enemies()) {
        out << "\n// " << e.comment << "\n" << e.section << " = {\n    MDLmodel = \"" << e.model << "\"\n    Skin = " << e.skin << "\n";
        if (e.kind >= 0)
            out << "    Kind = " << e.kind << "\n    KickPower = " << e.kickPower << "\n    MaxSpeed = " << e.maxSpeed
                << "\n    Dalnozor = 9999\n    Pos = [0 20 0]\n";
        out << "}\n";
    }
    return out.str();
}

std::string LightsText()
{
    // Items are label, value pairs; 9999 keeps the default of a field.
    return "ambient 0x00505058\n"
           "type 3 diffuse 1.0 0.95 0.85 0 specular 9999 9999 9999 0 ambient 0.25 0.25 0.25 0\n"
           "  position 0 1000 0 direction 0.4 -1.0 0.3 range 9999 falloff 0\n"
           "  attenuation0 9999 attenuation1 9999 attenuation2 9999 theta 9999 phi 9999\n"
           "type 3 diffuse 0.35 0.4 0.55 0 specular 9999 9999 9999 0 ambient 9999 9999 9999 0\n"
           "  position 0 1000 0 direction -0.5 -0.6 -0.4 range 9999 falloff 0\n"
           "  attenuation0 9999 attenuation1 9999 attenuation2 9999 theta 9999 phi 9999\n";
}

LevelFacts FactsFor(const World& world)
{
    LevelFacts facts;
    for (const BlockSection& b : world.blocks)
        facts.blocks.push_back({b.kind, b.breakable != 0, false});
    facts.levelBlockCount = int(world.blocks.size());
    for (const BlockSection& b : AdvancedBlocks())
        facts.blocks.push_back({b.kind, b.breakable != 0, false});
    for (const EnemySection& e : Enemies()) {
        if (e.kind >= 0)
            facts.monsterKinds.push_back(e.kind);
        else
            ++facts.flyerCount;
    }
    return facts;
}
