// The automated player through kollo2-headless: it holds the keys for the
// seconds asked, lets go of them after, and finishes early shipped levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_tool.h"

TEST(HeadlessBot, PlaysForItsSecondsThenLetsGoOfTheKeys)
{
    HeadlessRun run = RunHeadless("new-game 1\nstate\nbot 2\nstate\n", std::vector<std::string>{"--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(JsonField(run.lines[1], "frame"), "120");
    EXPECT_EQ(JsonField(run.lines[1], "mode"), "\"play\"");
    EXPECT_EQ(JsonField(run.lines[1], "keys"), "[]");
    const std::string start = JsonField(run.lines[0], "hero");
    const std::string after = JsonField(run.lines[1], "hero");
    EXPECT_NE(JsonField(start, "x") + "," + JsonField(start, "z"), JsonField(after, "x") + "," + JsonField(after, "z"))
        << "the hero ran";
}

// Each level played to its end: the level-complete screen, every container
// taken, before the clock ran out (the bot stops when play stops).
TEST(HeadlessBot, FinishesThreeEarlyLevels)
{
    for (const char* level : {"1", "2", "3"}) {
        SCOPED_TRACE(level);
        HeadlessRun run = RunHeadless("new-game " + std::string(level) + "\nbot 190\nstate\n", std::vector<std::string>{"--seed", "101"});
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(JsonField(run.lines[0], "screen"), "\"LevelComplete\"") << run.lines[0];
        EXPECT_EQ(JsonField(run.lines[0], "fuel_left"), "0");
        EXPECT_LT(std::stod(JsonField(run.lines[0], "time")), 185.0);
    }
}
