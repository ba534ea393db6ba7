// The level rules on small hand-made levels: each case breaks one property.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "level_rules.h"


namespace {
// A catalogue like the game's: code 1 wall, 2 crate, 3 pillar (kept, not
// breakable), 4 sliding block marked unbreakable, 5 crate set off centre,
// 6 rising floor (walked on); advanced 501 gun; monster kinds 0 and 1; one flyer.
LevelFacts EmptyLevel()
{
    LevelFacts level;
    level.blocks = {{0, false, false}, {0, true, false}, {0, false, false}, {2, false, false}, {0, true, true}, {5, true, false}};
    // Only the first six entries count as level blocks, so the seventh entry added next stays
    // outside the valid level codes, which the code-7 case below relies on.
    level.levelBlockCount = 6;
    level.blocks.push_back({4, true, false});
    level.monsterKinds = {0, 1};
    level.flyerCount = 1;
    for (int row = 0; row < kGridSize; ++row)
        for (int col = 0; col < kGridSize; ++col)
            level.codes[row][col] = (row == 0 || col == 0 || row == kGridSize - 1 || col == kGridSize - 1) ? 1 : 0;
    // The single start sits at (1, 1), one cell from the border, which the start-margin case below
    // counts on.
    level.codes[1][1] = 99;
    return level;
}

// A container at (10, 10) with every neighbour holding the given code.
LevelFacts EnclosedFuel(int code)
{
    LevelFacts level = EmptyLevel();
    level.codes[10][10] = 301;
    // The four side neighbours only; diagonals stay open, so reaching the container depends on
    // breaking or walking through one of them.
    level.codes[9][10] = level.codes[11][10] = level.codes[10][9] = level.codes[10][11] = code;
    return level;
}

// Returns true as soon as any problem contains the words as a substring, and false for a report
// with no problems.
bool Mentions(const LevelReport& report, const std::string& words)
{
    for (const std::string& problem : report.problems)
        if (problem.find(words) != std::string::npos)
            return true;
    return false;
}

TEST(LevelRules, OpenLevelPassesWithTheWalkingTime)
{
    LevelFacts level = EmptyLevel();
    level.codes[1][5] = 301;
    const LevelReport report = CheckLevel(level);
    // The streamed message is built only when the expectation fails, so front() is read only when
    // there is a problem to show.
    EXPECT_TRUE(report.Passed()) << report.problems.front();
    // The route from the start (1, 1) to the container (1, 5) is 4 cell steps, each taking 70.0 /
    // 260.0 seconds.
    EXPECT_NEAR(report.routeSeconds, 4 * 70.0 / 260.0, 1e-9);
}

// What one enclosure case places round the container, and whether the level should then pass.
struct EnclosureCase {
    const char* what;
    int code;
    bool reachable;
};

class Enclosure : public testing::TestWithParam<EnclosureCase> {};

TEST_P(Enclosure, DecidesWhetherTheContainerCanBeReached)
{
    const LevelReport report = CheckLevel(EnclosedFuel(GetParam().code));
    EXPECT_EQ(report.Passed(), GetParam().reachable) << GetParam().what;
    // Checks both directions: a reachable container gives no "cannot be reached" problem, and an
    // unreachable one gives one.
    EXPECT_EQ(Mentions(report, "cannot be reached"), !GetParam().reachable) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, Enclosure,
    testing::Values(EnclosureCase{"code 1 is never broken", 1, false},
                    EnclosureCase{"a breakable crate", 2, true},
                    EnclosureCase{"an unbreakable pillar", 3, false},
                    EnclosureCase{"a sliding block is always breakable", 4, true},
                    EnclosureCase{"a crate off its cell centre escapes blasts", 5, false},
                    EnclosureCase{"a rising floor is walked on", 6, true},
                    EnclosureCase{"a breakable gun", 501, true}));

TEST(LevelRules, BreakingBlocksCostsTimeOnTheRoute)
{
    // The open level has the same container at (10, 10), so the walk length is equal and the only
    // difference is the one crate broken on the way in.
    const LevelReport open = CheckLevel([] { LevelFacts l = EmptyLevel(); l.codes[10][10] = 301; return l; }());
    const LevelReport walled = CheckLevel(EnclosedFuel(2));
    EXPECT_NEAR(walled.routeSeconds - open.routeSeconds, kBreakSeconds, 1e-9);
}

struct BrokenLevelCase {
    const char* what;
    // Changes an otherwise passing level so that it breaks exactly one rule.
    std::function<void(LevelFacts&)> breakIt;
    const char* problem;
};

class BrokenLevel : public testing::TestWithParam<BrokenLevelCase> {};

TEST_P(BrokenLevel, IsReported)
{
    LevelFacts level = EmptyLevel();
    // The container gives the base level fuel, so before breakIt runs only the intended rule can
    // fail.
    level.codes[20][20] = 301;
    GetParam().breakIt(level);
    const LevelReport report = CheckLevel(level);
    EXPECT_FALSE(report.Passed()) << GetParam().what;
    EXPECT_TRUE(Mentions(report, GetParam().problem)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevel,
    testing::Values(
        BrokenLevelCase{"a hole in the border", [](LevelFacts& l) { l.codes[0][7] = 0; }, "border is open"},
        BrokenLevelCase{"a walked-on block in the border", [](LevelFacts& l) { l.codes[29][3] = 6; }, "border is open"},
        BrokenLevelCase{"no start", [](LevelFacts& l) { l.codes[1][1] = 0; }, "0 start cells"},
        BrokenLevelCase{"two starts", [](LevelFacts& l) { l.codes[5][5] = 99; }, "2 start cells"},
        BrokenLevelCase{"start boxed in", [](LevelFacts& l) { l.codes[1][2] = l.codes[2][1] = 2; }, "no free neighbour"},
        BrokenLevelCase{"a start on the edge row where a margin is asked", [](LevelFacts& l) { l.startMargin = 6; },
                        "1 cells from the border, fewer than 6"},
        BrokenLevelCase{"a monster three cells away", [](LevelFacts& l) { l.codes[4][4] = 101; }, "within 3 cells"},
        BrokenLevelCase{"a flyer next to the start", [](LevelFacts& l) { l.codes[1][3] = 201; }, "within 3 cells"},
        BrokenLevelCase{"a code outside every range", [](LevelFacts& l) { l.codes[5][5] = 450; }, "names nothing"},
        BrokenLevelCase{"a level block beyond the file", [](LevelFacts& l) { l.codes[5][5] = 7; }, "names nothing"},
        BrokenLevelCase{"an advanced block beyond the file", [](LevelFacts& l) { l.codes[5][5] = 502; }, "names nothing"},
        BrokenLevelCase{"a monster beyond the catalogue", [](LevelFacts& l) { l.codes[9][9] = 103; }, "names nothing"},
        BrokenLevelCase{"a flyer beyond the catalogue", [](LevelFacts& l) { l.codes[9][9] = 202; }, "names nothing"},
        BrokenLevelCase{"no fuel", [](LevelFacts& l) { l.codes[20][20] = 0; }, "no fuel container"},
        BrokenLevelCase{"crates everywhere make the walk too long",
                        [](LevelFacts& l) {
                            // Crates fill rows and columns 3 to 28 but leave rows 1 and 2 and
                            // columns 1 and 2 open, so any way to (28, 28) still crosses at least
                            // 25 crates.
                            for (int row = 3; row < 29; ++row)
                                for (int col = 3; col < 29; ++col)
                                    if (l.codes[row][col] == 0)
                                        l.codes[row][col] = 2;
                            l.codes[28][28] = 301;
                        },
                        "of the 180 s clock"},
        BrokenLevelCase{"a second wall line along the bottom",
                        [](LevelFacts& l) {
                            // Wall cells fill row 28 from column 1 to column 28, joining the left
                            // and right borders.
                            for (int col = 1; col < 29; ++col)
                                l.codes[28][col] = 1;
                        },
                        "row 28 is a wall from end to end"},
        BrokenLevelCase{"a second wall line of pillars down the right",
                        [](LevelFacts& l) {
                            // Pillars (code 3) count as wall for this rule just as code 1 does.
                            for (int row = 1; row < 29; ++row)
                                l.codes[row][28] = 3;
                        },
                        "column 28 is a wall from end to end"}));

struct WalkerWayCase {
    const char* what;
    int code;           // the monster at (10, 10)
    int aroundIt;       // the code of its four neighbours, 0 for open floor
    bool passes;
};

class WalkerWay : public testing::TestWithParam<WalkerWayCase> {};

TEST_P(WalkerWay, IsRequiredWhereTheStartMustBeFound)
{
    LevelFacts level = EmptyLevel();
    level.codes[20][20] = 301;
    level.codes[10][10] = GetParam().code;
    if (GetParam().aroundIt)
        level.codes[9][10] = level.codes[11][10] = level.codes[10][9] = level.codes[10][11] = GetParam().aroundIt;
    // Without walkerMustReachStart the way is not checked, so every case must pass first.
    EXPECT_TRUE(CheckLevel(level).Passed()) << GetParam().what << ": only later levels ask for the way";
    // The same level is checked again with the flag set, so only the walker's way changes the
    // result.
    level.walkerMustReachStart = true;
    const LevelReport report = CheckLevel(level);
    EXPECT_EQ(report.Passed(), GetParam().passes) << GetParam().what;
    EXPECT_EQ(Mentions(report, "no walking monster has an open way"), !GetParam().passes) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Monsters, WalkerWay,
    testing::Values(WalkerWayCase{"a walker in the open", 101, 0, true},
                    WalkerWayCase{"a walker ringed by crates", 101, 2, false},
                    WalkerWayCase{"a walker beyond walked-on floor", 101, 6, true},
                    WalkerWayCase{"only a roller, which never hunts", 102, 0, false}));

TEST(LevelRules, AWalkerTooFarAlongTheLanesDoesNotCount)
{
    // A wall across the level with one gap at the far end: the walker two
    // rows below the start must go round by more than the allowed steps.
    LevelFacts level = EmptyLevel();
    level.walkerMustReachStart = true;
    level.codes[20][20] = 301;
    // The wall stops at column 27, leaving column 28 as the only gap, so the walker at (6, 1) must
    // go round by the far end.
    for (int col = 1; col < 28; ++col)
        level.codes[5][col] = 1;
    level.codes[6][1] = 101;
    EXPECT_TRUE(Mentions(CheckLevel(level), "no walking monster has an open way"));
    // A gap at (5, 2) puts the walker within a few steps of the start, and the level then passes.
    level.codes[5][2] = 0; // a gap beside it
    EXPECT_TRUE(CheckLevel(level).Passed());
}

TEST(LevelRules, TheStartMarginCountsFromTheBorderOnEverySide)
{
    struct Place {
        int row, col;
        bool passes;
    };
    // With the border at rows and columns 0 and 29 and a margin of 6, (6, 6) and (23, 23) are
    // exactly 6 away; (6, 5) is 5 from the left border and (24, 10) is 5 from the bottom one.
    for (const Place place : {Place{6, 6, true}, Place{23, 23, true}, Place{6, 5, false}, Place{24, 10, false}}) {
        LevelFacts level = EmptyLevel();
        // The default start is removed so the placed start is the only one.
        level.codes[1][1] = 0;
        level.codes[place.row][place.col] = 99;
        level.codes[15][15] = 301;
        level.startMargin = 6;
        EXPECT_EQ(CheckLevel(level).Passed(), place.passes) << place.row << ", " << place.col;
    }
}

TEST(LevelRules, ABlockBrokenOnceStaysOpenForTheNextLeg)
{
    // Two containers behind the same crate: it is paid for once.
    LevelFacts level = EmptyLevel();
    for (int col = 1; col < 29; ++col)
        level.codes[3][col] = 1;
    // The only opening in the wall at row 3 is this crate, so both containers lie behind it.
    level.codes[3][1] = 2;
    level.codes[4][1] = 301;
    level.codes[5][1] = 301;
    const LevelReport report = CheckLevel(level);
    EXPECT_TRUE(report.Passed());
    // 2 steps to the crate, one break, then 2 more steps to reach both containers: 4 steps and a
    // single kBreakSeconds.
    EXPECT_NEAR(report.routeSeconds, 4 * 70.0 / 260.0 + kBreakSeconds, 1e-9);
}
} // namespace
