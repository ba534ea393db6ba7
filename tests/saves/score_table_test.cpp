/*
 * Checks how ScoreTable orders its rows, writes them to table.dat in the given folder, reads them
 * back and treats damaged or unwritable files. Insert, Parse and Format work on memory and text
 * alone. Add, Read and Write go through the folder. The two helpers flatten Rows() so that whole
 * orders can be compared at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "saves/saved_text_file.h"
#include "saves/score_table.h"
#include "set_aside_files.h"
#include "support/no_room_to_write.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// Keeps the order Rows() gives, so comparing with an expected vector checks the ranking as well as
// the contents.
std::vector<std::string> Names(const ScoreTable& table)
{
    std::vector<std::string> names;
    for (const ScoreRow& row : table.Rows())
        names.push_back(row.name);
    return names;
}

// Scores of one name, in Rows() order. The tests use it to count how many entries of that name
// survived and which ones.
std::vector<int32_t> ScoresOf(const ScoreTable& table, const std::string& name)
{
    std::vector<int32_t> scores;
    for (const ScoreRow& row : table.Rows())
        if (row.name == name)
            scores.push_back(row.score);
    return scores;
}
} // namespace

TEST(ScoreTable, WalksFromTheHighestScoreAndAmongEqualScoresFromTheNewest)
{
    ScoreTable table;
    table.Insert(500, "d", "first500", "1");
    table.Insert(900, "d", "top", "1");
    table.Insert(500, "d", "second500", "1");
    table.Insert(-5, "d", "negative", "1");
    table.Insert(500, "d", "third500", "1");
    // 900 comes first. The three 500s follow with the last inserted first, and -5 goes below them
    // all: among equal scores the later Insert wins.
    EXPECT_EQ(Names(table), (std::vector<std::string>{"top", "third500", "second500", "first500", "negative"}));
    table.Clear();
    EXPECT_TRUE(table.Rows().empty());
}

TEST(ScoreTable, AddWritesLinesWithTheFixedDateAndTag)
{
    TempFolder folder;
    ScoreTable table;
    ASSERT_TRUE(table.Add(folder.Path(), "ann", 1200));
    ASSERT_TRUE(table.Add(folder.Path(), "bob", 3400));
    // Each line is date, name, tag and score separated by tabs, highest score first. So bob's 3400
    // is written before ann's 1200, although ann was added first.
    EXPECT_EQ(SavedTextFile::ReadText(folder / "table.dat", SavedTextFile::AnyLength),
              std::optional<std::string>("2000-Feb-21\tbob\t1\t3400\n2000-Feb-21\tann\t1\t1200\n"));

    ScoreTable reread;
    reread.Read(folder.Path());
    ASSERT_EQ(reread.Rows().size(), 2u);
    EXPECT_EQ(reread.Rows()[0].date, "2000-Feb-21");
    EXPECT_EQ(reread.Rows()[0].tag, "1");
    EXPECT_EQ(reread.Rows()[0].score, 3400);
}

TEST(ScoreTable, TheEleventhEntryOfANameDropsItsLowestFromTheFile)
{
    TempFolder folder;
    ScoreTable table;
    for (int32_t score : {300, 100, 900, 700, 200})
        ASSERT_TRUE(table.Add(folder.Path(), "bob", score));
    // ann ends with eleven entries, 1000 to 11000, while bob has only five and stays under the
    // cap.
    for (int i = 1; i <= 11; ++i)
        ASSERT_TRUE(table.Add(folder.Path(), "ann", i * 1000));
    EXPECT_EQ(ScoresOf(table, "ann").size(), 11u); // the table in memory keeps all

    ScoreTable reread;
    reread.Read(folder.Path());
    std::vector<int32_t> ann = ScoresOf(reread, "ann");
    // The file keeps a name's ten best: 11000 down to 2000 stay and 1000 is dropped. Bob's five
    // are all kept.
    ASSERT_EQ(ann.size(), 10u);
    EXPECT_EQ(ann.front(), 11000);
    EXPECT_EQ(ann.back(), 2000);
    EXPECT_EQ(ScoresOf(reread, "bob"), (std::vector<int32_t>{900, 700, 300, 200, 100}));
}

// The cap counts each name and tag pair on its own. Twelve entries under tag 1 and twelve under
// tag 2 leave ten of each after Format, so 20 rows.
TEST(ScoreTable, TheSameNameWithAnotherTagIsCountedApart)
{
    ScoreTable table;
    for (int i = 1; i <= 12; ++i) {
        table.Insert(i, "d", "ann", "1");
        table.Insert(i, "d", "ann", "2");
    }
    ScoreTable reread;
    reread.Parse(table.Format());
    EXPECT_EQ(reread.Rows().size(), 20u);
}

TEST(ScoreTable, EqualScoresSwapPlacesEachTimeTheFileIsWrittenAndRead)
{
    TempFolder folder;
    ScoreTable table;
    ASSERT_TRUE(table.Add(folder.Path(), "early", 800));
    ASSERT_TRUE(table.Add(folder.Path(), "late", 800));
    // In memory the later add of the two 800s comes first.
    EXPECT_EQ(Names(table), (std::vector<std::string>{"late", "early"}));

    // Each Read gives equal scores in the reverse of their order in the file. Writing that order
    // back makes the next Read reverse it again, so the pair alternates on every round.
    for (const auto& expected : {std::vector<std::string>{"early", "late"}, std::vector<std::string>{"late", "early"}}) {
        table.Clear();
        table.Read(folder.Path());
        EXPECT_EQ(Names(table), expected);
        ASSERT_TRUE(table.Write(folder.Path()));
    }
}

// The first line ends in \r\n and still parses. A line of three or five fields is dropped, and so
// is the empty line. The last line has no newline and is still read.
TEST(ScoreTable, ReadingSkipsCarriageReturnsAndDropsLinesOfAnotherShape)
{
    ScoreTable table;
    table.Parse("2000-Feb-21\tann\t1\t50\r\n"
                "only\tthree\t10\n"
                "one\ttoo\tmany\tfields\t20\n"
                "\n"
                "2000-Feb-21\tbob\t1\t 70 points\n"
                "2000-Feb-21\tcid\t1\t99999999999\n"
                "2000-Feb-21\tdee\t1\t-30");
    std::vector<ScoreRow> rows = table.Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "cid");
    // 99999999999 does not fit in int32, and the row is kept with the score held at 2147483647.
    EXPECT_EQ(rows[0].score, 2147483647);
    EXPECT_EQ(rows[1].name, "bob");
    // " 70 points" reads as 70: a leading space and trailing text do not drop the line.
    EXPECT_EQ(rows[1].score, 70);
    EXPECT_EQ(rows[2].name, "ann");
    EXPECT_EQ(rows[2].score, 50);
    EXPECT_EQ(rows[3].name, "dee");
    EXPECT_EQ(rows[3].score, -30);
}

// LongestName bounds every field, not only the name. A name of exactly that length is kept. One
// character more drops the line, whether it is in the name, the date or the tag.
TEST(ScoreTable, FieldsLongerThanTheNameEntryTakesDropTheirLine)
{
    const std::string longest(ScoreTable::LongestName, 'n');
    const std::string tooLong(ScoreTable::LongestName + 1, 'x');
    ScoreTable table;
    table.Parse("2000-Feb-21\t" + longest + "\t1\t50\n" +
                "2000-Feb-21\t" + tooLong + "\t1\t60\n" +
                tooLong + "\tdee\t1\t70\n" +
                "2000-Feb-21\tdee\t" + tooLong + "\t80\n");
    EXPECT_EQ(Names(table), (std::vector<std::string>{longest}));
}

TEST(ScoreTable, TheFileKeepsTheBestEntriesThatFitItsLongestText)
{
    ScoreTable table;
    for (int k = 0; k < 2000; ++k)
        table.Insert(k, "2000-Feb-21", "player number " + std::to_string(k) + std::string(30, '.'), "1");
    const std::string text = table.Format();
    EXPECT_LE(text.size(), ScoreTable::LongestText);
    ScoreTable reread;
    reread.Parse(text);
    std::vector<ScoreRow> rows = reread.Rows();
    ASSERT_GT(rows.size(), 500u);
    ASSERT_LT(rows.size(), 2000u);
    EXPECT_EQ(rows.front().score, 1999);
    // The rows kept run without gaps from 1999 down. With n rows kept the lowest is 2000 - n: for
    // example, 700 rows end at 1300.
    EXPECT_EQ(rows.back().score, static_cast<int32_t>(2000 - rows.size())) << "the lowest are left out";
}

TEST(ScoreTable, ATableThatCannotBeReadIsSetAsideAndANewOneStarted)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
    const Case cases[] = {
        {"one flipped byte",
         [](const fs::path& path) {
             std::vector<uint8_t> bytes = ReadBytes(path);
             // One flipped bit in an otherwise intact file is enough for the table to be treated
             // as unreadable.
             bytes[5] ^= 0x01;
             WriteBytes(path, bytes);
         }},
        {"a folder where the file was",
         [](const fs::path& path) {
             fs::remove(path);
             WriteText(path / "inside", "kept");
         }},
        {"a name of 100,000 characters",
         [](const fs::path& path) {
             // The file is written through SavedTextFile, yet the whole table is set aside: ann's
             // well-formed first line is not kept either.
             ASSERT_TRUE(SavedTextFile::WriteText(path, "2000-Feb-21\tann\t1\t10\n2000-Feb-21\t" +
                                                            std::string(100000, 'a') + "\t1\t5\n"));
         }},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const fs::path path = folder / "table.dat";
        ScoreTable table;
        ASSERT_TRUE(table.Add(folder.Path(), "ann", 10));
        c.spoil(path);
        // A folder cannot be read as bytes, so its aside copy is checked by the file left inside
        // it instead.
        const bool aFile = fs::is_regular_file(path);
        const std::vector<uint8_t> spoilt = aFile ? ReadBytes(path) : std::vector<uint8_t>();

        // The message is captured so that it can be searched for the aside copy's name.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(table.Add(folder.Path(), "bob", 20)) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();

        // ann's row, added at the start of the case, is gone from memory too: Add rebuilt the
        // table from the failed read before inserting bob.
        EXPECT_EQ(Names(table), (std::vector<std::string>{"bob"})) << c.what;
        const std::vector<std::string> aside = SetAsideCopies(folder.Path(), "table.dat");
        ASSERT_EQ(aside.size(), 1u) << c.what;
        if (aFile)
            EXPECT_EQ(ReadBytes(folder / aside[0]), spoilt) << c.what << ": kept as it was";
        else
            EXPECT_EQ(ReadText(folder / aside[0] / "inside"), "kept") << c.what;
        EXPECT_NE(said.find(aside[0]), std::string::npos) << c.what << ": " << said;
        ScoreTable reread;
        reread.Read(folder.Path());
        EXPECT_EQ(Names(reread), (std::vector<std::string>{"bob"})) << c.what;
    }
}

TEST(ScoreTable, AMissingOrDamagedFileGivesAnEmptyTable)
{
    TempFolder folder;
    ScoreTable table;
    table.Read(folder.Path());
    EXPECT_TRUE(table.Rows().empty());

    ASSERT_TRUE(table.Add(folder.Path(), "ann", 10));
    std::vector<uint8_t> bytes = ReadBytes(folder / "table.dat");
    // Flipping the top bit of the first byte spoils the file, and Read then leaves the table
    // empty.
    bytes[0] ^= 0x80;
    WriteBytes(folder / "table.dat", bytes);
    table.Clear();
    table.Read(folder.Path());
    EXPECT_TRUE(table.Rows().empty());
}

TEST(ScoreTable, AGameAddedWhenTheFileCannotBeWrittenKeepsTheOldTable)
{
    TempFolder folder;
    ScoreTable table;
    ASSERT_TRUE(table.Add(folder.Path(), "ann", 1200));
    {
        // Writes fail only while this object is in scope.
        NoRoomToWrite full;
        EXPECT_FALSE(table.Add(folder.Path(), "bob", 3400));
    }
    EXPECT_EQ(Names(table), (std::vector<std::string>{"bob", "ann"})); // still shown this run
    ScoreTable reread;
    reread.Read(folder.Path());
    // The failed Add left the file as it was, holding only ann.
    EXPECT_EQ(Names(reread), (std::vector<std::string>{"ann"}));
}
