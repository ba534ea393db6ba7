// Monsters and flyers through kollo2-headless on small fixture levels: a
// walker hunts a hero standing still and dies in the blast of a bomb for 100
// points, a flyer's fire balls come down on the hero, and a seed gives the
// same run every time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixture_data_folder.h"
#include "support/headless_tool.h"

using namespace kollo2;

namespace {
// The only element of a JSON array of one object, as an object line that
// JsonField can read.
std::string OnlyElement(const std::string& array)
{
    if (array.size() < 2 || array.front() != '[' || array.back() != ']' || array.find("},{") != std::string::npos)
        return {};
    return array.substr(1, array.size() - 2);
}

int IntField(const std::string& object, const std::string& name) { return std::atoi(JsonField(object, name).c_str()); }

// Fixture level 21: an open room, the hero at (5, 5), a walker that strikes
// for 15 ten cells along at (5, 15). Novice, so no other monster comes.
std::vector<std::string> NoviceOnFixtures(const FixtureDataFolder& data)
{
    return {"--data", data.Path(), "--hard", "0", "--seed", "4242"};
}

TEST(HeadlessEnemies, AWalkingMonsterReachesAHeroStandingStillAndStrikes)
{
    FixtureDataFolder data;
    HeadlessRun run = RunHeadless("new-game 21\nstate\nrun 8\nstate\n", NoviceOnFixtures(data));
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u);

    const std::string monster = OnlyElement(JsonField(run.lines[0], "monsters"));
    ASSERT_FALSE(monster.empty()) << run.lines[0];
    EXPECT_EQ(IntField(monster, "row"), 5);
    EXPECT_EQ(IntField(monster, "col"), 15);
    EXPECT_EQ(JsonField(monster, "kind"), "0");
    EXPECT_EQ(JsonField(monster, "model"), "\"monster1.mdl\"");
    const std::string heroBefore = JsonField(run.lines[0], "hero");
    EXPECT_EQ(JsonField(heroBefore, "health"), "100");

    const std::string heroAfter = JsonField(run.lines[1], "hero");
    const std::string hunter = OnlyElement(JsonField(run.lines[1], "monsters"));
    ASSERT_FALSE(hunter.empty()) << run.lines[1];
    EXPECT_EQ(IntField(heroAfter, "row"), 5) << "the hero stood still";
    EXPECT_EQ(IntField(heroAfter, "col"), 5);
    EXPECT_LE(std::abs(IntField(hunter, "row") - 5) + std::abs(IntField(hunter, "col") - 5), 1) << hunter;
    const int health = IntField(heroAfter, "health");
    EXPECT_LT(health, 100);
    EXPECT_EQ((100 - health) % 15, 0) << "only strikes of 15 hurt it: " << heroAfter;
}

TEST(HeadlessEnemies, ABombInTheMonstersPathKillsItForOneHundredPoints)
{
    FixtureDataFolder data;
    // Fixture level 23: one corridor along row 5, the hero at its dead end
    // (5, 1), the walker coming from (5, 15). The hero steps out to lay a bomb
    // at (5, 4) while the walker is still beyond it, and goes back out of reach.
    std::string script = "new-game 23\nrun 2\nstate\nhero 5 4\nhold space\nframes 1\nrelease\nhero 5 1\n";
    for (int i = 0; i < 24; ++i)
        script += "run 0.5\nstate\n";
    HeadlessRun run = RunHeadless(script, NoviceOnFixtures(data));
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 25u);

    const std::string& beforeBomb = run.lines[0];
    const std::string monster = OnlyElement(JsonField(beforeBomb, "monsters"));
    ASSERT_FALSE(monster.empty()) << beforeBomb;
    EXPECT_GT(IntField(monster, "col"), 6) << "still beyond the blast: " << monster;
    EXPECT_EQ(JsonField(beforeBomb, "score"), "0");

    // Two seconds of fuse: the score is 100 from the burst on, and the hero
    // out of the cross lives.
    EXPECT_EQ(JsonField(run.lines[3], "score"), "0");
    EXPECT_EQ(JsonField(run.lines[3], "bombs").find("\"row\":5,\"col\":4"), 2u) << run.lines[3];
    for (size_t i = 5; i < run.lines.size(); ++i) {
        EXPECT_EQ(JsonField(run.lines[i], "score"), "100") << i;
        EXPECT_EQ(JsonField(JsonField(run.lines[i], "hero"), "dying"), "0") << i;
    }
    // It falls, then leaves the level for the queue of those to be born again.
    bool fell = false, queued = false;
    for (const std::string& line : run.lines) {
        fell = fell || JsonField(line, "monsters").find("\"fallen\":true") != std::string::npos;
        queued = queued || (JsonField(line, "monsters") == "[]" && JsonField(line, "pending_monsters") == "1");
    }
    EXPECT_TRUE(fell);
    EXPECT_TRUE(queued);
}

TEST(HeadlessEnemies, AFlyerOverTheHeroFiresFireBallsThatTheStateFollowsDownToTheHero)
{
    FixtureDataFolder data;
    // Fixture level 22: the hero is put right under the flyer placed at (20, 20).
    std::string script = "new-game 22\nhero 20 20\n";
    for (int i = 0; i < 20; ++i)
        script += "frames 6\nstate\n";
    HeadlessRun run = RunHeadless(script, NoviceOnFixtures(data));
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 20u);

    int fireBallsSeen = 0;
    for (const std::string& line : run.lines) {
        const std::string fireBall = OnlyElement(JsonField(line, "flyer_projectiles"));
        if (fireBall.empty())
            continue;
        ++fireBallsSeen;
        // Fired at the hero, give or take the aim's scatter.
        EXPECT_NEAR(std::atof(JsonField(fireBall, "x").c_str()), 1400.0, 60.0) << fireBall;
        EXPECT_NEAR(std::atof(JsonField(fireBall, "z").c_str()), 1400.0, 60.0) << fireBall;
    }
    EXPECT_GT(fireBallsSeen, 0);
    // Each one that lands takes 10.
    const int health = IntField(JsonField(run.lines.back(), "hero"), "health");
    EXPECT_LT(health, 100);
    EXPECT_EQ((100 - health) % 10, 0) << health;
}

TEST(HeadlessEnemies, TheSameSeedGivesTheSameEnemiesTwice)
{
    FixtureDataFolder data;
    // Fixture level 22: a walker and two flyers; Master, so more walkers come.
    std::string script = "new-game 22\n";
    for (int i = 0; i < 12; ++i)
        script += "run 1\nstate\n";
    const std::vector<std::string> arguments = {"--data", data.Path(), "--hard", "2", "--seed", "77"};
    HeadlessRun first = RunHeadless(script, arguments);
    HeadlessRun again = RunHeadless(script, arguments);
    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_EQ(first.lines.size(), 12u);
    EXPECT_EQ(first.lines, again.lines);

    // The enemies did move and come, so the lines had something to differ in.
    EXPECT_NE(JsonField(first.lines[0], "flyers"), JsonField(first.lines[11], "flyers"));
    EXPECT_NE(JsonField(first.lines[0], "monsters"), JsonField(first.lines[11], "monsters"));
}
} // namespace
