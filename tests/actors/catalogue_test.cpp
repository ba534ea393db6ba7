/*
 * Tests LoadCatalogue, which reads a level's block file and the files under a data folder into a
 * Catalogue. BlockCatalogue holds the level's blocks followed by the advanced blocks, alongside
 * the monster and flyer lists and the floor model and cloud texture names. Code lookups map number
 * ranges onto those lists and give null outside them. An unreadable level block file, or a file
 * name that leaves the data folder, ends the process with code 1 and a message naming the file;
 * death tests check this after message boxes are turned off. The section readers
 * AppendBlockDescriptions and ReadMonsterSections are also driven directly on a DescriptionFile.
 */
#include <gtest/gtest.h>

#include <string>

#include "actors/catalogue.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
const std::string Folder = std::string(FIXTURES_DIR) + "/actors/catalogue";

// Each test loads the fixture afresh, so no test depends on another's catalogue.
Catalogue Loaded()
{
    Catalogue catalogue;
    LoadCatalogue(catalogue, Folder + "/cfg/map1_block.txt", Folder);
    return catalogue;
}

TEST(Catalogue, LevelBlocksComeFirstThenTheAdvancedBlocks)
{
    Catalogue catalogue = Loaded();
    // There are three level blocks and two advanced ones: codes 1 to 3 name the level blocks in
    // order, and 501 and 502 name the two after them.
    ASSERT_EQ(catalogue.BlockCatalogue.size(), 5u);
    EXPECT_EQ(catalogue.LevelBlockCount, 3);
    EXPECT_EQ(catalogue.BlockOfCode(1), catalogue.BlockCatalogue[0].get());
    EXPECT_EQ(catalogue.BlockOfCode(3)->model, "spikes.x");
    EXPECT_EQ(catalogue.BlockOfCode(501)->model, "door.x");
    EXPECT_EQ(catalogue.BlockOfCode(502), catalogue.BlockCatalogue[4].get());
}

TEST(Catalogue, CodesOutsideTheRangesOrTheListsNameNothing)
{
    Catalogue catalogue = Loaded();
    // Every listed code lacks a block: it lies below 1, beyond the three level blocks, beyond the
    // two advanced blocks, or between the two ranges.
    for (int code : {0, 6, 98, 99, 100, 300, 500, 503, 598, 599, -1})
        EXPECT_EQ(catalogue.BlockOfCode(code), nullptr) << code;
    // Monster codes count from 101 and flyer codes from 201, so 102 and 202 pick the second entry
    // of each list. Each list has two entries, so 103 and 203 fall past it.
    for (int code : {100, 103, 199, 201})
        EXPECT_EQ(catalogue.MonsterOfCode(code), nullptr) << code;
    for (int code : {200, 203, 299, 101})
        EXPECT_EQ(catalogue.FlyerOfCode(code), nullptr) << code;
    EXPECT_EQ(catalogue.MonsterOfCode(102)->model, "roller.mdl");
    EXPECT_EQ(catalogue.FlyerOfCode(202)->model, "wasp.mdl");
}

TEST(Catalogue, BlockSectionsTakeTheirKindsKeysAndDefaults)
{
    Catalogue catalogue = Loaded();
    // Keys missing from a section fall back to kind 0, unit scale, zero offset and breakable 1.
    const BlockDescription& plain = *catalogue.BlockCatalogue[0];
    EXPECT_EQ(plain.kind, 0); // no ".Kind"
    EXPECT_EQ(plain.model, "wall.x");
    EXPECT_EQ(plain.scale, Vector3(1, 1, 1));
    EXPECT_EQ(plain.offset, Vector3(0, 0, 0));
    EXPECT_EQ(plain.breakable, 1);
    EXPECT_EQ(plain.textureName, ""); // kind 0 reads no texture

    const BlockDescription& floor = *catalogue.BlockCatalogue[1];
    EXPECT_EQ(floor.kind, 3);
    EXPECT_EQ(floor.model, "");
    EXPECT_EQ(floor.rotation, Vector4{});
    EXPECT_EQ(floor.textureName, "lava");
    EXPECT_EQ(floor.textureExt, "jpg");
    EXPECT_EQ(floor.textureCount, 8);
    EXPECT_EQ(floor.breakable, 0);

    // Kind 6 is the one kind here that also reads its kind type and maximum time.
    const BlockDescription& hazard = *catalogue.BlockCatalogue[2];
    EXPECT_EQ(hazard.kind, 6);
    EXPECT_EQ(hazard.scale, Vector3(2, 2, 2));
    EXPECT_EQ(hazard.offset, Vector3(0, -10, 0));
    EXPECT_EQ(hazard.rotation, (Vector4{0, 1, 0, 1.5f}));
    EXPECT_EQ(hazard.kindType, 2);
    EXPECT_EQ(hazard.maxTime, 3.5f);

    EXPECT_EQ(catalogue.BlockCatalogue[3]->model2, "door_open.x");
}

TEST(Catalogue, AKindOutsideZeroToEightKeepsItsPlaceAndReadsNothing)
{
    Catalogue catalogue = Loaded();
    // Kind 12 keeps its slot, so code 502 still finds it, but none of its keys are read. Even its
    // scale stays at zero instead of the unit default.
    const BlockDescription& odd = *catalogue.BlockCatalogue[4];
    EXPECT_EQ(odd.kind, 12);
    EXPECT_EQ(odd.model, "");
    EXPECT_EQ(odd.scale, Vector3(0, 0, 0));
}

TEST(Catalogue, MonsterSectionsWithoutTheirKeysTakeTheDefaults)
{
    Catalogue catalogue = Loaded();
    ASSERT_EQ(catalogue.MonsterCatalogue.size(), 2u);
    const MonsterDescription& bug = catalogue.MonsterCatalogue[0];
    EXPECT_EQ(bug.model, "bug.mdl");
    // The defaults for a bare monster section are sight 9999, kind and skin 0, speed 200 and kick
    // 35.
    EXPECT_EQ(bug.sightRange, 9999);
    EXPECT_EQ(bug.kind, 0);
    EXPECT_EQ(bug.skin, 0);
    EXPECT_EQ(bug.maxSpeed, 200.0f);
    EXPECT_EQ(bug.kickPower, 35);
    EXPECT_EQ(bug.offset, Vector3(0, 0, 0));

    const MonsterDescription& roller = catalogue.MonsterCatalogue[1];
    EXPECT_EQ(roller.sightRange, 400);
    EXPECT_EQ(roller.kind, 1);
    EXPECT_EQ(roller.skin, 2);
    EXPECT_EQ(roller.maxSpeed, 320.5f);
    EXPECT_EQ(roller.kickPower, 50);
    EXPECT_EQ(roller.offset.y, 25.0f);
}

TEST(Catalogue, NumberingStopsAtTheFirstGap)
{
    // Sections are read by number from 1 upward until one is absent, so a section after a gap is
    // never looked at.
    Catalogue catalogue = Loaded();
    EXPECT_EQ(catalogue.LevelBlockCount, 3); // Block5 follows a missing Block4
    ASSERT_EQ(catalogue.FlyerCatalogue.size(), 2u); // Flyer4 follows a missing Flyer3
    EXPECT_EQ(catalogue.FlyerCatalogue[0].skin, 1);
    EXPECT_EQ(catalogue.FlyerCatalogue[1].model, "wasp.mdl");
    // The second flyer has no skin key and takes 0.
    EXPECT_EQ(catalogue.FlyerCatalogue[1].skin, 0);
}

TEST(Catalogue, FloorAndCloudComeFromTheLevelFileOrTheirDefaults)
{
    Catalogue catalogue = Loaded();
    // Both names here are set by the level file rather than taken from their defaults.
    EXPECT_EQ(catalogue.FloorModelName, "floor7.x");
    EXPECT_EQ(catalogue.CloudTextureName, "cloud4.jpg");
}

TEST(Catalogue, LoadingReplacesEverythingAndMissingFilesGiveEmptyLists)
{
    Catalogue catalogue = Loaded();
    // Loading again into a filled catalogue leaves the same counts, so each load replaces the
    // lists rather than adding to them.
    LoadCatalogue(catalogue, Folder + "/cfg/map1_block.txt", Folder);
    EXPECT_EQ(catalogue.BlockCatalogue.size(), 5u);
    EXPECT_EQ(catalogue.MonsterCatalogue.size(), 2u);

    TempFolder folder;
    WriteText(folder / "cfg/map2_block.txt", "// no blocks, no settings\n");
    // An empty level file and a data folder that does not exist empty every list and bring back
    // the default floor model; only the level block file is required.
    LoadCatalogue(catalogue, (folder / "cfg/map2_block.txt").string(), Folder + "/nowhere");
    EXPECT_TRUE(catalogue.BlockCatalogue.empty());
    EXPECT_EQ(catalogue.LevelBlockCount, 0);
    EXPECT_TRUE(catalogue.MonsterCatalogue.empty());
    EXPECT_TRUE(catalogue.FlyerCatalogue.empty());
    EXPECT_EQ(catalogue.FloorModelName, "floor1.x");
}

// Without its own blocks a level would be played with none: the game ends
// instead, naming the file.
TEST(Catalogue, ALevelBlockFileThatCannotBeReadEndsTheGameNamingIt)
{
    // With message boxes off, the exit message goes to the output the death test matches. It ends
    // with the system's text for the failed open.
    SetMessageBoxesShown(false);
    Catalogue catalogue;
    EXPECT_EXIT(LoadCatalogue(catalogue, Folder + "/cfg/map99_block.txt", Folder), testing::ExitedWithCode(1),
                "map99_block\\.txt: the level's block file cannot be read: No such file or directory");
}

struct NameCase {
    const char* file; // under the data folder
    const char* text;
    // A regular expression that the death test matches against the output.
    const char* message;
};

class CatalogueNames : public testing::TestWithParam<NameCase> {};

// A name from a data file is a file inside the data folder, or the game ends
// naming the file that held it.
TEST_P(CatalogueNames, ANameOutsideTheDataFolderEndsTheGameNamingItsFile)
{
    SetMessageBoxesShown(false);
    const NameCase& c = GetParam();
    TempFolder folder;
    // An empty level block file is written first so loading can get past it. When a case's file is
    // that same file, its text replaces the empty one.
    WriteText(folder / "cfg/map1_block.txt", "");
    WriteText(folder / c.file, c.text);
    Catalogue catalogue;
    EXPECT_EXIT(LoadCatalogue(catalogue, (folder / "cfg/map1_block.txt").string(), folder.Path().string()),
                testing::ExitedWithCode(1), c.message);
}

// The cases cover a model name climbing out with .., an absolute floor name, a texture name
// climbing out through a backslash, and a model name that goes down one folder and then up two.
INSTANTIATE_TEST_SUITE_P(
    Files, CatalogueNames,
    testing::Values(
        NameCase{"cfg/map1_block.txt", "Block1 = { Kind = 0 Xmodel = \"../../../../etc/passwd\" }",
                 "map1_block\\.txt: the file name \"\\.\\./\\.\\./\\.\\./\\.\\./etc/passwd\" leaves the data folder"},
        NameCase{"cfg/map1_block.txt", "floor_model = \"/dev/zero\"",
                 "map1_block\\.txt: the file name \"/dev/zero\" is an absolute name"},
        NameCase{"cfg/ablocks.txt", "Block1 = { Kind = 1 Xmodel = \"a.x\" TextureName = \"..\\\\fire\" }",
                 "ablocks\\.txt: the file name .* leaves the data folder"},
        NameCase{"cfg/monsters.txt", "Monster1 = { MDLmodel = \"x/../../m.mdl\" }",
                 "monsters\\.txt: the file name .* leaves the data folder"}));

TEST(Catalogue, SectionsStopAtTheLastAMapCodeCanReach)
{
    std::string text;
    // Each kind gets 120 numbered sections, more than a map code can name.
    for (int n = 1; n <= 120; ++n)
        text += "Block" + std::to_string(n) + " = { Kind = 0 }\nMonster" + std::to_string(n) + " = { Kind = 0 }\nFlyer" +
                std::to_string(n) + " = { Skin = 0 }\n";
    DescriptionFile file;
    ASSERT_EQ(file.LoadText(text), 0);
    std::vector<std::unique_ptr<BlockDescription>> blocks;
    // The block reader returns MaxBlockSections and keeps 98 blocks, while monsters and flyers
    // stop at 99 each.
    EXPECT_EQ(AppendBlockDescriptions(file, blocks), MaxBlockSections);
    EXPECT_EQ(blocks.size(), 98u);
    Catalogue catalogue;
    ReadMonsterSections(file, catalogue);
    EXPECT_EQ(catalogue.MonsterCatalogue.size(), 99u);
    EXPECT_EQ(catalogue.FlyerCatalogue.size(), 99u);
}

// Which keys each kind reads, beyond the shared placement and ".Breakable".
struct KindKeys {
    int kind;
    // Each flag says whether the kind reads that key. The keys a kind does not read stay at their
    // empty or zero defaults.
    bool model, model2, textures, kindType, maxTime;
};

class BlockKindKeys : public testing::TestWithParam<KindKeys> {};

TEST_P(BlockKindKeys, ReadsOnlyItsOwnKeys)
{
    const KindKeys& k = GetParam();
    DescriptionFile file;
    ASSERT_EQ(file.Load(Folder + "/every_key.txt"), 0);
    std::vector<std::unique_ptr<BlockDescription>> list;
    // The fixture holds one section per kind, 0 to 8, in order, so a kind indexes its own
    // description. Every section sets every key.
    ASSERT_EQ(AppendBlockDescriptions(file, list), 9);
    const BlockDescription& d = *list[static_cast<size_t>(k.kind)];
    EXPECT_EQ(d.kind, k.kind);
    EXPECT_EQ(d.scale, Vector3(2, 3, 4));
    EXPECT_EQ(d.offset, Vector3(5, 6, 7));
    EXPECT_EQ(d.rotation, (Vector4{0, 1, 0, 2}));
    EXPECT_EQ(d.breakable, 0);
    EXPECT_EQ(d.model, k.model ? "m.x" : "");
    EXPECT_EQ(d.model2, k.model2 ? "m2.x" : "");
    EXPECT_EQ(d.textureName, k.textures ? "t" : "");
    EXPECT_EQ(d.textureExt, k.textures ? "png" : "");
    EXPECT_EQ(d.textureCount, k.textures ? 6 : 0);
    EXPECT_EQ(d.kindType, k.kindType ? 3 : 0);
    EXPECT_EQ(d.maxTime, k.maxTime ? 1.5f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, BlockKindKeys,
                         testing::Values(KindKeys{0, true, false, false, false, false},
                                         KindKeys{1, true, false, true, false, false},
                                         KindKeys{2, true, true, false, false, false},
                                         KindKeys{3, false, false, true, false, false},
                                         KindKeys{4, true, false, false, true, false},
                                         KindKeys{5, true, false, false, false, false},
                                         KindKeys{6, true, false, true, true, true},
                                         KindKeys{7, false, false, true, false, false},
                                         KindKeys{8, true, false, true, false, false}),
                         [](const testing::TestParamInfo<KindKeys>& info) {
                             // Each instance is named after its kind, as Kind0 to Kind8.
                             return "Kind" + std::to_string(info.param.kind);
                         });
} // namespace
