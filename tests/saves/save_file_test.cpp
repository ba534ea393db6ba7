#include <gtest/gtest.h>

#include "saves/save_file.h"
#include "saves/saved_text_file.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
SavedGame SampleGame()
{
    SavedGame game;
    game.levelNumber = 7;
    game.lives = 3;
    game.score = 12345;
    game.shownScore = 12000;
    game.hardLevel = 2;
    game.nextLifeScore = 20000;
    game.bonuses = {{2, "superspeed.x", 12.5f, 0.75f}, {5, "bomba1.x", 3.25f, 1.5f}};
    return game;
}
} // namespace

TEST(SaveFile, WritesTheFieldsInOrderWithRealsInFixedNotation)
{
    TempFolder folder;
    WriteSave(folder.Path(), SampleGame());
    EXPECT_EQ(SavedTextFile::ReadText(folder / "save.dat"),
              std::optional<std::string>("7\t3\t12345\t12000\t2\t20000\t2\t"
                                         "2\tsuperspeed.x\t12.500000\t0.750000\t"
                                         "5\tbomba1.x\t3.250000\t1.500000\t"));
}

TEST(SaveFile, ReadsBackWhatWasWritten)
{
    TempFolder folder;
    SavedGame written = SampleGame();
    written.score = -40; // negative numbers keep their sign
    WriteSave(folder.Path(), written);

    std::optional<SavedGame> read = ReadSave(folder.Path());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->levelNumber, 7);
    EXPECT_EQ(read->lives, 3);
    EXPECT_EQ(read->score, -40);
    EXPECT_EQ(read->shownScore, 12000);
    EXPECT_EQ(read->hardLevel, 2);
    EXPECT_EQ(read->nextLifeScore, 20000);
    ASSERT_EQ(read->bonuses.size(), 2u);
    EXPECT_EQ(read->bonuses[1].id, 5);
    EXPECT_EQ(read->bonuses[1].meshFile, "bomba1.x");
    EXPECT_FLOAT_EQ(read->bonuses[1].timeLeft, 3.25f);
    EXPECT_FLOAT_EQ(read->bonuses[1].scale, 1.5f);
    EXPECT_EQ(read->bonuses[0].meshFile, "superspeed.x");
}

TEST(SaveFile, NoFileOrADamagedFileGivesNothing)
{
    TempFolder folder;
    EXPECT_FALSE(ReadSave(folder.Path()));
    WriteSave(folder.Path(), SampleGame());
    std::vector<uint8_t> bytes = ReadBytes(folder / "save.dat");
    bytes.resize(bytes.size() - 1);
    WriteBytes(folder / "save.dat", bytes);
    EXPECT_FALSE(ReadSave(folder.Path()));
}

TEST(SaveFile, BonusEntriesNamingAnythingButAPlainFileAreDropped)
{
    std::string text = "1\t5\t0\t0\t1\t10000\t7\t";
    for (const char* name : {"armour.x", "../armour.x", "xfiles/armour.x", "", "..", "a\\b.x", "god.x"})
        text += std::string("1\t") + name + "\t5.000000\t1.000000\t";
    text += std::string("1\tnul") + '\0' + ".x\t5.000000\t1.000000\t";
    SavedGame game = ParseSave(text);
    ASSERT_EQ(game.bonuses.size(), 2u);
    EXPECT_EQ(game.bonuses[0].meshFile, "armour.x");
    EXPECT_EQ(game.bonuses[1].meshFile, "god.x");
}

TEST(SaveFile, ACountLargerThanTheEntriesStopsAtTheEndOfTheText)
{
    SavedGame game = ParseSave("1\t5\t0\t0\t1\t10000\t2147483647\t3\tglue.x\t9.000000\t1.000000\t");
    ASSERT_EQ(game.bonuses.size(), 1u);
    EXPECT_EQ(game.bonuses[0].id, 3);
    EXPECT_EQ(ParseSave("1\t5\t0\t0\t1\t10000\t-3\t").bonuses.size(), 0u);
}

TEST(SaveFile, AGameWhoseLevelLivesOrHardLevelAreOutOfRangeIsRefused)
{
    struct Case {
        int32_t level, lives, hardLevel;
        bool loads;
    };
    // The saved level is the one just completed: the next one must exist.
    for (const Case& c : {Case{1, 1, 0, true}, Case{39, 99, 2, true}, Case{0, 3, 1, false}, Case{-4, 3, 1, false},
                          Case{40, 3, 1, false}, Case{7, 0, 1, false}, Case{7, -1, 1, false},
                          Case{7, 100, 1, false}, Case{7, 3, -1, false}, Case{7, 3, 3, false}}) {
        TempFolder folder;
        SavedGame game = SampleGame();
        game.levelNumber = c.level;
        game.lives = c.lives;
        game.hardLevel = c.hardLevel;
        ASSERT_TRUE(WriteSave(folder.Path(), game));
        EXPECT_EQ(ReadSave(folder.Path()).has_value(), c.loads)
            << "level " << c.level << " lives " << c.lives << " hard level " << c.hardLevel;
    }
}
