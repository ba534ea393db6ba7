/*
 * Holds the level catalogue as static tables (the enemies, four worlds made from one template, and
 * the advanced blocks). It turns them into the text of the game's description files and into the
 * LevelFacts the level checks use. Each writer builds its text in an ostringstream, and
 * WriteBlocks names sections Block1 upward in table order, so reordering a table renumbers its
 * sections. FactsFor lists a world's own blocks first, then the advanced blocks, and records where
 * the first group ends.
 */
#include "catalogue_design.h"

#include <sstream>


namespace {
struct EnemySection {
    std::string section, comment, model;
    // A kind of -1 marks a flyer: MonstersText writes no Kind, KickPower or MaxSpeed for it, and
    // FactsFor counts it as a flyer.
    int kind, skin, kickPower;
    double maxSpeed;
};

const std::vector<EnemySection>& Enemies()
{
    // Table order gives the section names Monster1 to Monster5 and Flyer1 to Flyer2, which the
    // written header ties to codes 100 + N and 200 + N.
    static const std::vector<EnemySection> enemies = {
        {"Monster1", "an orange horned brute that hunts the hero", "monster1.mdl", 0, 0, 15, 200},
        {"Monster2", "a striped bug, harder hitting", "monster2.mdl", 0, 0, 25, 200},
        {"Monster3", "a tin robot, the hardest hitter", "monster3.mdl", 0, 0, 35, 200},
        {"Monster4", "a spiked ball rolling along the corridors", "roller1.mdl", 1, 0, 20, 150},
        {"Monster5", "the same ball, faster and harder hitting", "roller1.mdl", 1, 0, 30, 190},
        {"Flyer1", "a green glider", "flyer1.mdl", -1, 0, 0, 0},
        {"Flyer2", "a twin jet with exhaust flames", "flyer2.mdl", -1, 0, 0, 0},
    };
    return enemies;
}

// One breakable look per world (codes 2 and 3 alike), so what a blast
// breaks is never mistaken for the walls.
struct WorldLook {
    const char *name, *floor, *cloud, *wall, *crate;
};

World MakeWorld(const WorldLook& look)
{
    // Every world gets the same four blocks in order (walls, two crates sharing one mesh and
    // breakable, and the pillar), with only the wall and crate meshes varying. The initialisers
    // follow BlockSection's field order and leave height at 0.
    return {look.name, look.floor, look.cloud,
            {
                {"code 1: the walls, never broken", 0, look.wall, "", "", "", 0, 0, 0, 0},
                {"code 2: a crate, broken by a blast", 0, look.crate, "", "", "", 0, 0, 0, 1},
                {"code 3: another crate, broken by a blast", 0, look.crate, "", "", "", 0, 0, 0, 1},
                {"code 4: a pillar that stops blasts", 0, "pillar1.x", "", "", "", 0, 0, 0, 0},
            }};
}

void WriteSection(std::ostringstream& out, const std::string& name, const BlockSection& b)
{
    // Every section gets Kind, Scale [1 1 1] and Pos with the block's height as y. Model and
    // texture keys are written only when their names are non-empty.
    out << "\n// " << b.comment << "\n" << name << " = {\n    Kind = " << b.kind << "\n";
    if (!b.xmodel.empty())
        out << "    Xmodel = \"" << b.xmodel << "\"\n";
    if (!b.xmodel2.empty())
        out << "    Xmodel2 = \"" << b.xmodel2 << "\"\n";
    out << "    Scale = [1 1 1]\n    Pos = [0 " << b.height << " 0]\n";
    if (!b.textureName.empty())
        out << "    TextureName = \"" << b.textureName << "\"\n    TextureExt = \"" << b.textureExt
            << "\"\n    NumTextures = " << b.textureCount << "\n";
    // Only kind 6 sections carry KindType and MaxTime; in the shared table that is the three fire
    // grates.
    if (b.kind == 6)
        out << "    KindType = " << b.kindType << "\n    MaxTime = " << b.maxTime << "\n";
    out << "    Breakable = " << b.breakable << "\n}\n";
}

void WriteBlocks(std::ostringstream& out, const std::vector<BlockSection>& blocks)
{
    // Numbering starts at one: entry 0 becomes "Block1".
    for (std::size_t i = 0; i < blocks.size(); ++i)
        WriteSection(out, "Block" + std::to_string(i + 1), blocks[i]);
}
} // namespace

const std::vector<World>& Worlds()
{
    // The generator picks world (level - 1) / 10, so levels 1 to 10 use Green Meadows and levels
    // 31 to 40 use Red Fortress.
    static const std::vector<World> worlds = {
        MakeWorld({"Green Meadows", "floor1.x", "cloud1.jpg", "tree1.x", "crate1.x"}),
        MakeWorld({"Desert Ruins", "floor2.x", "cloud2.jpg", "wall1.x", "crate3.x"}),
        MakeWorld({"Blue Citadel", "floor3.x", "cloud4.jpg", "wall2.x", "crate1.x"}),
        MakeWorld({"Red Fortress", "floor4.x", "cloud3.jpg", "wall3.x", "crate2.x"}),
    };
    return worlds;
}

const std::vector<BlockSection>& AdvancedBlocks()
{
    // Just above the floor's top (-30): a flat sprite at the cell height
    // would float at the hero's knees.
    constexpr double kOnTheFloor = -28;
    // Guns draw their own studio models and crossed sprites no mesh, so
    // neither names an .Xmodel.
    static const std::vector<BlockSection> blocks = {
        {"501: a gun turret on a post; a blast breaks it", 4, "", "", "", "", 0, 0, 0, 1},
        {"502: a sliding slab that shuttles out and back; always breakable", 2, "slide1.x", "slide2.x", "", "", 0, 0, 0, 1},
        {"503: floor spikes rising every 3 s; walked on", 5, "rising1.x", "", "", "", 0, 0, 0, 0},
        {"504: a fire grate burning the last third of every 6 s; walked on", 6, "hazard1.x", "", "fire", "tga", 8, 0, 6, 0},
        {"505: a fire grate patrolling up and down its column; walked on", 6, "hazard1.x", "", "fire", "tga", 8, 1, 4, 0},
        {"506: a fire grate patrolling along its row; walked on", 6, "hazard1.x", "", "fire", "tga", 8, 3, 4, 0},
        {"507: an oil slick that halves the running speed; walked on", 7, "", "", "oil", "tga", 4, 0, 0, 0, kOnTheFloor},
        {"508: a pool filling its cell; nothing crosses it", 3, "", "", "pool", "tga", 8, 0, 0, 0, kOnTheFloor},
        {"509: a magic glow; walked through", 8, "", "", "magic", "tga", 8, 0, 0, 0},
        {"510: a burning brazier; never broken", 1, "brazier1.x", "", "flame", "jpg", 8, 0, 0, 0},
        {"511: an armoured gun turret; never broken", 4, "", "", "", "", 0, 0, 0, 0},
    };
    // The eleven entries run in the same order as AdvancedCode, from 501 to 511. Only the oil
    // slick and the pool give the eleventh value, a height.
    return blocks;
}

std::string BlockFileText(const World& world, int level)
{
    std::ostringstream out;
    // The level header and the floor and cloud keys come before the blocks, which keep the world's
    // table order.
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
        // Every enemy gets MDLmodel and Skin. Only walkers and rollers (kind 0 or above) also get
        // Kind, KickPower, MaxSpeed, Dalnozor and Pos.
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
    // Marks where the shared blocks begin: with four world blocks, entries 0 to 3 are the world's
    // and 4 to 14 are the advanced ones.
    facts.levelBlockCount = int(world.blocks.size());
    for (const BlockSection& b : AdvancedBlocks())
        facts.blocks.push_back({b.kind, b.breakable != 0, false});
    for (const EnemySection& e : Enemies()) {
        // Enemies of kind 0 or above add their kind to the monster list; flyers (kind -1) only
        // raise the count.
        if (e.kind >= 0)
            facts.monsterKinds.push_back(e.kind);
        else
            ++facts.flyerCount;
    }
    return facts;
}
