/*
 * Round-trips SavedGame through WriteSave and ReadSave and through the text forms FormatSave and
 * ParseSave, each test in its own TempFolder. The text holds six integers and a bonus count, then
 * each bonus's id, mesh file name and two reals. ParseSave splits and converts, dropping bonus
 * entries whose name is not a plain file name. ReadSave also checks ranges and scores, and that
 * each bonus matches a known id and mesh pair; it sets refused files aside.
 */
#include <gtest/gtest.h>

#include "saves/save_file.h"
#include "saves/saved_text_file.h"
#include "set_aside_files.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// The timed bonuses of this test's game.
const KnownBonus kKnown[] = {{2, "superspeed.x"}, {3, "god.x"}, {5, "bomba1.x"}};

SavedGame SampleGame()
{
    SavedGame game;
    game.levelNumber = 7;
    game.lives = 3;
    game.score = 12345;
    game.shownScore = 12000;
    game.hardLevel = 2;
    game.nextLifeScore = 20000;
    // Both entries pair an id with its mesh as kKnown does, so the sample passes ReadSave's
    // checks.
    game.bonuses = {{2, "superspeed.x", 12.5f, 0.75f}, {5, "bomba1.x", 3.25f, 1.5f}};
    return game;
}
} // namespace

TEST(SaveFile, WritesTheFieldsInOrderWithRealsInFixedNotation)
{
    TempFolder folder;
    ASSERT_TRUE(WriteSave(folder.Path(), SampleGame()));
    // Field order is level, lives, score, shown score, hard level, next-life score and bonus count
    // 2, then id, mesh, time left and scale for each bonus. Reals carry six decimals, so 12.5 is
    // written 12.500000.
    EXPECT_EQ(SavedTextFile::ReadText(folder / "save.dat", SavedTextFile::AnyLength),
              std::optional<std::string>("7\t3\t12345\t12000\t2\t20000\t2\t"
                                         "2\tsuperspeed.x\t12.500000\t0.750000\t"
                                         "5\tbomba1.x\t3.250000\t1.500000\t"));
}

TEST(SaveFile, ReadsBackWhatWasWritten)
{
    TempFolder folder;
    SavedGame written = SampleGame();
    ASSERT_TRUE(WriteSave(folder.Path(), written));

    std::optional<SavedGame> read = ReadSave(folder.Path(), kKnown);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->levelNumber, 7);
    EXPECT_EQ(read->lives, 3);
    EXPECT_EQ(read->score, 12345);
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
    EXPECT_FALSE(ReadSave(folder.Path(), kKnown));
    ASSERT_TRUE(WriteSave(folder.Path(), SampleGame()));
    std::vector<uint8_t> bytes = ReadBytes(folder / "save.dat");
    // Dropping the last byte cuts the CRC trailer, so the container cannot be read and ReadSave
    // gives nothing.
    bytes.resize(bytes.size() - 1);
    WriteBytes(folder / "save.dat", bytes);
    EXPECT_FALSE(ReadSave(folder.Path(), kKnown));
}

TEST(SaveFile, BonusEntriesNamingAnythingButAPlainFileAreDropped)
{
    // Header: level 1, lives 5, scores 0, hard level 1, next-life score 10000, and a count of 7
    // for the seven names below, each with id 1.
    std::string text = "1\t5\t0\t0\t1\t10000\t7\t";
    for (const char* name : {"armour.x", "../armour.x", "xfiles/armour.x", "", "..", "a\\b.x", "god.x"})
        text += std::string("1\t") + name + "\t5.000000\t1.000000\t";
    text += std::string("1\tnul") + '\0' + ".x\t5.000000\t1.000000\t";
    SavedGame game = ParseSave(text);
    // Names with a parent step, a slash or backslash, or nothing at all are dropped, leaving the
    // two plain names in their order.
    ASSERT_EQ(game.bonuses.size(), 2u);
    EXPECT_EQ(game.bonuses[0].meshFile, "armour.x");
    EXPECT_EQ(game.bonuses[1].meshFile, "god.x");
}

TEST(SaveFile, NegativeNumbersKeepTheirSign)
{
    SavedGame game = SampleGame();
    game.score = -40;
    // INT32_MIN is written as -2147483647 - 1. ParseSave does no range checks, so both values come
    // back unchanged.
    game.nextLifeScore = -2147483647 - 1;
    SavedGame read = ParseSave(FormatSave(game));
    EXPECT_EQ(read.score, -40);
    EXPECT_EQ(read.nextLifeScore, -2147483647 - 1);
}

TEST(SaveFile, ACountLargerThanTheEntriesStopsAtTheEndOfTheText)
{
    // The count asks for 2147483647 entries but the text holds one, and parsing ends with that
    // one.
    SavedGame game = ParseSave("1\t5\t0\t0\t1\t10000\t2147483647\t3\tglue.x\t9.000000\t1.000000\t");
    ASSERT_EQ(game.bonuses.size(), 1u);
    EXPECT_EQ(game.bonuses[0].id, 3);
    // A negative count reads as no bonuses.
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
        // As these cases show, ReadSave accepts level 1 to 39, lives 1 to 99 and hard level 0 to
        // 2; a value one past either end is refused.
        TempFolder folder;
        SavedGame game = SampleGame();
        game.levelNumber = c.level;
        game.lives = c.lives;
        game.hardLevel = c.hardLevel;
        ASSERT_TRUE(WriteSave(folder.Path(), game));
        EXPECT_EQ(ReadSave(folder.Path(), kKnown).has_value(), c.loads)
            << "level " << c.level << " lives " << c.lives << " hard level " << c.hardLevel;
    }
}

TEST(SaveFile, AGameTheGameCouldNotHaveSavedIsRefusedAndSetAside)
{
    struct Case {
        const char* what;
        int32_t score, shownScore, nextLifeScore;
        std::vector<SavedBonus> bonuses;
        bool loads;
    };
    const SavedBonus speed{2, "superspeed.x", 4.0f, 0.14f};
    const SavedBonus god{3, "god.x", 4.0f, 0.04f};
    // The score must be 0 to 100000000, and the shown and next-life scores must not be negative.
    // The next-life score must sit on a step of 10000 (15000 fails), less than one step below the
    // score: 29999 against 20000 passes, 30000 against 20000 fails. Each bonus must pair the id
    // and mesh of one kKnown entry, and no bonus may appear twice.
    const Case cases[] = {
        {"a fresh game", 0, 0, 10000, {}, true},
        {"one life still owed", 29999, 29000, 20000, {speed, god}, true},
        {"the highest score", 100000000, 100000000, 100010000, {}, true},
        {"a score near the integer limit", 2147483600, 0, 10000, {}, false},
        {"a score past the highest", 100000001, 0, 100010000, {}, false},
        {"a negative score", -40, 0, 10000, {}, false},
        {"a negative shown score", 500, -1, 10000, {}, false},
        {"a negative next-life score", 500, 500, -10000, {}, false},
        {"a next-life score between steps", 500, 500, 15000, {}, false},
        {"a next-life score two steps behind", 30000, 30000, 20000, {}, false},
        {"a mesh that is no bonus's", 500, 500, 10000, {{2, "wall1.x", 4.0f, 1.0f}}, false},
        {"another bonus's mesh", 500, 500, 10000, {{3, "superspeed.x", 4.0f, 1.0f}}, false},
        {"an unknown id", 500, 500, 10000, {{9, "god.x", 4.0f, 1.0f}}, false},
        {"a bonus held twice", 500, 500, 10000, {speed, god, speed}, false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        SavedGame game = SampleGame();
        game.score = c.score;
        game.shownScore = c.shownScore;
        game.nextLifeScore = c.nextLifeScore;
        game.bonuses = c.bonuses;
        // WriteSave accepts every case, so only the read refuses, and each refused file leaves one
        // set-aside copy.
        ASSERT_TRUE(WriteSave(folder.Path(), game));
        EXPECT_EQ(ReadSave(folder.Path(), kKnown).has_value(), c.loads) << c.what;
        EXPECT_EQ(SetAsideCopies(folder.Path(), "save.dat").size(), c.loads ? 0u : 1u) << c.what;
    }
}

TEST(SaveFile, TwentyThousandBonusesAreRefused)
{
    TempFolder folder;
    // Each entry is 26 characters, so with the 26-character header the text runs to 520026
    // characters. All entries repeat id 3, and the file is refused and set aside once.
    std::string text = "7\t3\t500\t500\t1\t10000\t20000\t";
    for (int i = 0; i < 20000; ++i)
        text += "3\tgod.x\t4.000000\t0.040000\t";
    ASSERT_TRUE(SavedTextFile::WriteText(folder / "save.dat", text));
    EXPECT_FALSE(ReadSave(folder.Path(), kKnown));
    EXPECT_EQ(SetAsideCopies(folder.Path(), "save.dat").size(), 1u);
}
