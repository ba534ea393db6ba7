/*
 * Tests DescriptionFile, which turns text of key = value pairs, with { } sections, [ ] lists and
 * // comments, into a flat table of raw value strings keyed by dotted section paths. Load and
 * LoadText return 0 on success and 1 on failure. After a failure the table keeps the entries
 * stored before the error, and Error gives a message naming the line. Typed getters then read the
 * raw text, returning the caller's default and setting MissFlag when a key is absent; the flag
 * reflects only the latest call.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "actors/description_file.h"

using namespace kollo2;

namespace {
using Table = std::map<std::string, std::string>;

std::string Fixture(const std::string& name) { return std::string(FIXTURES_DIR) + "/actors/parser/" + name; }

struct ParseCase {
    const char* file;
    int result;
    Table table;
};

class DescriptionParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DescriptionParse, StoresTheRawValuesUpToAnyError)
{
    const ParseCase& c = GetParam();
    DescriptionFile file;
    // The load result is also left in MissFlag, and Error is empty exactly when the load
    // succeeded.
    EXPECT_EQ(file.Load(Fixture(c.file)), c.result);
    EXPECT_EQ(file.MissFlag(), c.result);
    EXPECT_EQ(file.Table(), c.table);
    EXPECT_EQ(file.Error().empty(), c.result == 0) << file.Error();
}

// Nested sections join their names with dots, and a key after a closing brace returns to the top
// level. List values are stored as their raw text with inner spacing kept, and quoted values keep
// their quotes in the table.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, DescriptionParse,
    testing::Values(
        ParseCase{"nested.txt", 0, {{"A.B.k", "1"}, {"A.d", "2"}, {"S.x", "5"}, {"after", "3"}}},
        // "}}" is one token: a key without '='.
        ParseCase{"double_brace.txt", 1, {{"A.B.k", "1"}}},
        ParseCase{"outer_brace.txt", 1, {{"kept", "1"}}},
        ParseCase{"open_string.txt", 1, {{"kept", "1"}}},
        ParseCase{"open_list.txt", 1, {{"kept", "1"}}},
        // The comment cut leaves the string open.
        ParseCase{"comment_in_quotes.txt", 1, {{"kept", "1"}}},
        ParseCase{"cut_short.txt", 1, {{"a", "1"}}},
        // A '=' where a key should begin ends the text quietly.
        ParseCase{"stray_equals.txt", 0, {{"a", "1"}}},
        ParseCase{"crlf.txt", 0, {{"Block12.Kind", "1"}, {"key", "1"}}},
        ParseCase{"lists.txt",
                  0,
                  {{"Pos", "[ 0  0   70 ]"},
                   {"Short", "[0 0]"},
                   {"Rotate", "[0 1 0 1.5708]"},
                   {"Span", "[1  2  3]"},
                   {"Path", "{[1 2 3][4 5 6]}"}}},
        ParseCase{"values.txt",
                  0,
                  {{"Quoted", "\"box.x\""},
                   {"Bare", "box.x"},
                   {"QuotedNumber", "\"42\""},
                   {"Number", "-17abc"},
                   {"Ratio", "2.5e1"},
                   {"Tiny", "x"},
                   {"Sec.Empty", ""}}}),
    [](const testing::TestParamInfo<ParseCase>& info) {
        // Test names are the fixture name up to its first dot, such as nested.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(DescriptionFile, TypedLookupsReadTheRawText)
{
    DescriptionFile file;
    ASSERT_EQ(file.Load(Fixture("values.txt")), 0);
    EXPECT_EQ(file.GetString("Quoted", "none"), "box.x");
    EXPECT_EQ(file.GetString("Bare", "none"), "ox.");
    EXPECT_EQ(file.GetString("Tiny", "none"), "");
    // A leading quote stops the integer read at 0, "-17abc" yields the leading -17, and "2.5e1"
    // reads as 25.
    EXPECT_EQ(file.GetInt("QuotedNumber", 7), 0);
    EXPECT_EQ(file.GetInt("Number", 7), -17);
    EXPECT_DOUBLE_EQ(file.GetFloat("Ratio", 7.0), 25.0);
    EXPECT_EQ(file.MissFlag(), 0);
}

TEST(DescriptionFile, AbsentKeysGiveTheDefaultAndSetTheMissFlag)
{
    DescriptionFile file;
    ASSERT_EQ(file.Load(Fixture("values.txt")), 0);
    // For every getter, a miss sets the flag to 1 and the next hit clears it to 0.
    EXPECT_EQ(file.GetInt("Nope", 9999), 9999);
    EXPECT_EQ(file.MissFlag(), 1);
    EXPECT_EQ(file.GetInt("Number", 0), -17);
    EXPECT_EQ(file.MissFlag(), 0);
    EXPECT_DOUBLE_EQ(file.GetFloat("Nope", 200.0), 200.0);
    EXPECT_EQ(file.MissFlag(), 1);
    EXPECT_EQ(file.GetString("Nope", "error"), "error");
    EXPECT_EQ(file.MissFlag(), 1);
    EXPECT_TRUE(file.GetNumberList("Nope", ' ').empty());
    EXPECT_EQ(file.MissFlag(), 1);
    EXPECT_EQ(file.GetVector3("Nope", {1, 1, 1}), Vector3(1, 1, 1));
    EXPECT_EQ(file.MissFlag(), 1);
}

TEST(DescriptionFile, VectorsNeedExactlyTheirCountOfNumbers)
{
    DescriptionFile file;
    ASSERT_EQ(file.Load(Fixture("lists.txt")), 0);
    const Vector3 fallback{9, 9, 9};
    // Runs of spaces between numbers are accepted, but too few numbers give the fallback.
    EXPECT_EQ(file.GetVector3("Pos", fallback), Vector3(0, 0, 70));
    EXPECT_EQ(file.GetVector3("Short", fallback), fallback);
    EXPECT_EQ(file.MissFlag(), 0); // present, only the count was wrong
    EXPECT_EQ(file.GetVector3("Span", fallback), Vector3(1, 2, 3));
    // Four numbers are one too many for a Vector3 but exactly right for a Vector4, and three are
    // too few for a Vector4.
    EXPECT_EQ(file.GetVector3("Rotate", fallback), fallback);
    EXPECT_EQ(file.GetVector4("Rotate", {}), (Vector4{0, 1, 0, 1.5708f}));
    EXPECT_EQ(file.GetVector4("Pos", {5, 5, 5, 5}), (Vector4{5, 5, 5, 5}));
    EXPECT_EQ(file.GetNumberList("Pos", ' '), (std::vector<double>{0, 0, 70}));
}

TEST(DescriptionFile, NumberListsCutAtRunsOfTheSeparator)
{
    DescriptionFile file;
    ASSERT_EQ(file.LoadText("L = [,,1.5,,-2,3e2,]\nOne = [7]\nNone = []\n"), 0);
    // Empty fields between separators are skipped, so ",,1.5,,-2,3e2," gives three numbers. "[]"
    // gives none without counting as a miss.
    EXPECT_EQ(file.GetNumberList("L", ','), (std::vector<double>{1.5, -2, 300}));
    EXPECT_EQ(file.GetNumberList("One", ','), (std::vector<double>{7}));
    EXPECT_TRUE(file.GetNumberList("None", ',').empty());
    EXPECT_EQ(file.MissFlag(), 0);
}

TEST(DescriptionFile, HasSectionMatchesWholeSectionNamesOnly)
{
    DescriptionFile file;
    ASSERT_EQ(file.Load(Fixture("crlf.txt")), 0);
    // A section name must match up to the dot: Block1 is only a prefix of Block12, and a top-level
    // key is no section.
    EXPECT_FALSE(file.HasSection("Block1"));
    EXPECT_TRUE(file.HasSection("Block12"));
    EXPECT_TRUE(file.HasSection("Block12."));
    EXPECT_FALSE(file.HasSection("key"));
}

TEST(DescriptionFile, NumbersTooLargeForAFloatAreClamped)
{
    DescriptionFile file;
    ASSERT_EQ(file.LoadText("Pos = [1e300 -1e300 0]\n"), 0);
    Vector3 pos = file.GetVector3("Pos", {});
    // 1e300 lies beyond float range, so it becomes the largest float with its sign rather than
    // infinity.
    EXPECT_EQ(pos.x, std::numeric_limits<float>::max());
    EXPECT_EQ(pos.y, -std::numeric_limits<float>::max());
}

TEST(DescriptionFile, AMissingFileLeavesAnEmptyTable)
{
    DescriptionFile file;
    ASSERT_EQ(file.Load(Fixture("nested.txt")), 0);
    // A failed load clears the table that the earlier success had filled, so lookups fall back to
    // their defaults.
    EXPECT_EQ(file.Load(Fixture("no_such_file.txt")), 1);
    EXPECT_EQ(file.MissFlag(), 1);
    EXPECT_TRUE(file.Table().empty());
    EXPECT_EQ(file.GetInt("after", 4), 4);
}

TEST(DescriptionFile, LoadingAgainStartsFromAnEmptyTable)
{
    DescriptionFile once;
    ASSERT_EQ(once.Load(Fixture("nested.txt")), 0);
    DescriptionFile again;
    again.Load(Fixture("values.txt"));
    // Each load starts from nothing, so ending on nested.txt matches a single load of it in both
    // table and text.
    again.Load(Fixture("nested.txt"));
    again.Load(Fixture("nested.txt"));
    EXPECT_EQ(again.Table(), once.Table());
    EXPECT_EQ(again.Text(), once.Text());
}

TEST(DescriptionFile, EveryLineLosesItsCommentAndGainsOneSpace)
{
    DescriptionFile file;
    ASSERT_EQ(file.LoadText("a = 1 // one\n\nb = \"x\"//two"), 0);
    // Worked through: "a = 1 // one" loses its comment but keeps the space before it, then gains
    // one more. The blank line becomes a single space, and the last line gains one, giving three
    // spaces after the 1.
    EXPECT_EQ(file.Text(), "a = 1   b = \"x\" ");
}

TEST(DescriptionFile, ErrorsNameTheLine)
{
    DescriptionFile file;
    ASSERT_EQ(file.Load(Fixture("outer_brace.txt")), 1);
    // Messages take the form "line N:" followed by the problem.
    EXPECT_EQ(file.Error(), "line 2: '}' closes no section");
}
} // namespace
