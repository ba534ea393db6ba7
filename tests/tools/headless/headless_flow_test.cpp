// The whole flow of a player's evening through kollo2-headless with the
// player's own saved files: menus, a level completed and saved, options left
// alone by Cancel, the saved game loaded, the last life lost, a name in the
// top ten, and all of it still there for the next run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "saves/options_file.h"
#include "support/headless_tool.h"
#include "support/temp_folder.h"
#include "fixture_data_folder.h"

using namespace kollo2;
namespace fs = std::filesystem;

namespace {
// The player's files live under XDG_DATA_HOME for the runs of one test.
class PlayerHome {
public:
    explicit PlayerHome(const fs::path& folder) { setenv("XDG_DATA_HOME", folder.c_str(), 1); }
    ~PlayerHome() { unsetenv("XDG_DATA_HOME"); }
};

std::string LabelNamed(const std::string& widgets, const std::string& text)
{
    return widgets.find(R"({"kind":"label","name":")" + text + "\"") != std::string::npos ? text : "";
}
} // namespace

TEST(HeadlessFlow, APlayersGameFromTheMainMenuToTheTopTenKeepsItsFilesForTheNextRun)
{
    // Levels 1 and 2 hold two fuel containers right of the start, nothing else.
    FixtureDataFolder data("flow");
    TempFolder scratch;
    PlayerHome home(scratch / "home");
    const std::vector<std::string> arguments = {"--data", data.Path(), "--seed", "7", "--player-files"};

    HeadlessRun first = RunHeadless(R"(
press newgame.int
frames 3
state               # 0: level 1 in play
hold right          # both containers lie right of the start
run 2
release
run 5               # the level ends four seconds after the last one
state               # 1: level complete
press save.int
frames 3
widgets             # 2: saved once: the button is gone
press continue.int
frames 3
state               # 3: level 2 in play
hold escape
frames 2
release
state               # 4: the main menu over the running game
press options.int
frames 3
click 270 270       # music off...
frames 3
press cancel.int    # ...and back as it was
frames 3
state               # 5
press load.int
frames 3
state               # 6: the saved game comes back at the next level
hold space          # bombs under its own feet until the lives run out
run 60
release
hold 8              # the held space typed into the name box: take it out
run 6
release
type Ada
press ok.int
frames 3
state               # 7
widgets             # 8: the top ten
)",
                                    arguments);
    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_EQ(first.lines.size(), 9u) << first.errors;
    const std::vector<std::string>& line = first.lines;

    EXPECT_EQ(JsonField(line[0], "mode"), "\"play\"");
    EXPECT_EQ(JsonField(line[0], "level"), "1");
    EXPECT_EQ(JsonField(line[0], "lives"), "5");

    EXPECT_EQ(JsonField(line[1], "screen"), "\"LevelComplete\"");
    const std::string score = JsonField(line[1], "score");
    EXPECT_NE(score, "0") << "the containers score";

    EXPECT_NE(line[2].find(R"("name":"save.int","x":150,"y":680,"width":292,"height":40,"visible":false)"),
              std::string::npos)
        << line[2];

    EXPECT_EQ(JsonField(line[3], "mode"), "\"play\"");
    EXPECT_EQ(JsonField(line[3], "level"), "2");

    EXPECT_EQ(JsonField(line[4], "screen"), "\"MainMenu\"");
    EXPECT_EQ(JsonField(line[4], "game_running"), "true");

    EXPECT_EQ(JsonField(line[5], "screen"), "\"MainMenu\"");
    EXPECT_EQ(JsonField(line[5], "music_track"), JsonField(line[4], "music_track")) << "the music played on";

    EXPECT_EQ(JsonField(line[6], "mode"), "\"play\"");
    EXPECT_EQ(JsonField(line[6], "level"), "2");
    EXPECT_EQ(JsonField(line[6], "lives"), "5");
    EXPECT_EQ(JsonField(line[6], "score"), score);

    EXPECT_EQ(JsonField(line[7], "screen"), "\"TopTen\"");
    EXPECT_EQ(JsonField(line[7], "lives"), "0");
    EXPECT_EQ(LabelNamed(line[8], "Ada"), "Ada") << line[8];

    // Cancel wrote nothing: the options the load wrote still have the music on.
    GameOptions options;
    ReadOptions(scratch / "home" / "ZentariKollo2", options);
    EXPECT_EQ(options.musicOn, 1);

    HeadlessRun second = RunHeadless(R"(
press top10.int
frames 3
widgets
press back.int
frames 3
press load.int
frames 3
state
)",
                                     arguments);
    ASSERT_EQ(second.status, 0) << second.errors;
    ASSERT_EQ(second.lines.size(), 2u) << second.errors;
    EXPECT_EQ(LabelNamed(second.lines[0], "Ada"), "Ada") << second.lines[0];
    EXPECT_EQ(JsonField(second.lines[1], "level"), "2");
    EXPECT_EQ(JsonField(second.lines[1], "score"), score);
}
