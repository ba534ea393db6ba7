// kollo2-headless through the built program: the game it starts, the script
// commands, their errors and exit statuses, and repeatable runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "fixture_data_folder.h"
#include "game/level_grid.h"
#include "platform/virtual_keys.h"
#include "saves/options_file.h"
#include "support/data_paths.h"
#include "support/headless_tool.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// Every number of a JSON array of arrays, in order.
std::vector<int> Numbers(std::string text)
{
    // Each bracket and comma becomes a space, so the stream reads the integers one by one;
    // "[[0,1],[2]]" becomes "  0 1   2  " and gives {0, 1, 2}. The text is taken by copy, so the
    // caller's string is left as it was.
    for (char& c : text)
        if (c == '[' || c == ']' || c == ',')
            c = ' ';
    std::istringstream in(text);
    std::vector<int> numbers;
    // Extraction fails at the end of the text, and that ends the loop; a minus sign stays in the
    // text, so negative numbers still read.
    for (int n; in >> n;)
        numbers.push_back(n);
    return numbers;
}

TEST(HeadlessRunner, StartsOnTheMainMenuWithLevelOneLoadedAndPrintsEveryStateField)
{
    // Only state prints here, and it runs before any frame, so the one line shows frame 0 and the
    // menu over level 1.
    HeadlessRun run = RunHeadless("state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    const std::string& state = run.lines[0];
    // A field counts as missing when JsonField gives back nothing for it.
    for (const char* field :
         {"frame", "time", "mode", "screen", "level", "lives", "score", "shown_score", "time_left", "game_running",
          "world_speed", "hero", "bombs", "fuel_left", "monsters", "flyers", "gun_projectiles", "flyer_projectiles",
          "floor_bonuses", "active_bonuses", "blocks", "pending_monsters", "pending_flyers", "monster_quota",
          "flyer_quota", "keys"})
        EXPECT_FALSE(JsonField(state, field).empty()) << field << " missing from " << state;
    EXPECT_EQ(JsonField(state, "frame"), "0");
    EXPECT_EQ(JsonField(state, "mode"), "\"menu\"");
    EXPECT_EQ(JsonField(state, "screen"), "\"MainMenu\"");
    EXPECT_EQ(JsonField(state, "level"), "1");
    EXPECT_EQ(JsonField(state, "game_running"), "false");
    // The level's clock is full while the menu is up, since no frame of play has run.
    EXPECT_EQ(JsonField(state, "time_left"), "180");
    EXPECT_EQ(JsonField(state, "world_speed"), "1");
}

TEST(HeadlessRunner, NewGameStartsTheLevelAskedForInPlayWithTheLivesGiven)
{
    // Only state and grid print lines, so three lines come back. The bare new-game falls back to
    // level 1 with 5 lives.
    HeadlessRun run = RunHeadless("new-game 7 3\nstate\ngrid\nnew-game\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    const std::string& seventh = run.lines[0];
    EXPECT_EQ(JsonField(seventh, "mode"), "\"play\"");
    // While the game is in play, no menu screen is shown.
    EXPECT_EQ(JsonField(seventh, "screen"), "null");
    EXPECT_EQ(JsonField(seventh, "level"), "7");
    EXPECT_EQ(JsonField(seventh, "lives"), "3");
    EXPECT_EQ(JsonField(seventh, "score"), "0");
    EXPECT_EQ(JsonField(seventh, "game_running"), "true");
    EXPECT_EQ(JsonField(run.lines[2], "level"), "1");
    EXPECT_EQ(JsonField(run.lines[2], "lives"), "5");

    // The grid is level 7's: its walls stand where that map puts them.
    CellGrid map{};
    std::string reason;
    // ReadGrid gives the number of cells it read; anything short of a full square fails the test
    // and prints reason.
    ASSERT_EQ(ReadGrid(DataPath("cfg/map7.txt"), map, reason), GridSize * GridSize) << reason;
    // The grid prints as rows of columns; after flattening, cell (row, column) is at row *
    // GridSize + column.
    std::vector<int> grid = Numbers(JsonField(run.lines[1], "grid"));
    ASSERT_EQ(grid.size(), size_t(GridSize * GridSize)) << run.lines[1];
    int walls = 0;
    for (int row = 0; row < GridSize; ++row)
        for (int column = 0; column < GridSize; ++column)
            if (map[row][column] == 1) {
                ++walls;
                EXPECT_EQ(grid[row * GridSize + column], 1) << row << "," << column;
            }
    // The border of a square of GridSize cells a side holds 4 * (GridSize - 1) cells; with the 30
    // rows that the hero error below gives (0 to 29), that is 116.
    EXPECT_GT(walls, 4 * (GridSize - 1)); // more than the border alone
}

TEST(HeadlessRunner, RunGoesOnForWholeFramesOfTheStepAndFramesForACount)
{
    // With a 0.02 step, run keeps adding frames until the clock reaches the seconds asked for.
    HeadlessRun run = RunHeadless("run 0.05\nstate\nrun 0.14\nstate\nframes 4\nstate\nrun 0\nstate\n",
                                  {"--step", "0.02"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(JsonField(run.lines[0], "frame"), "3"); // 0.04 is not yet 0.05
    EXPECT_EQ(JsonField(run.lines[0], "time"), "0.06");
    // 0.14 / 0.02 comes out a hair above 7 in floating point: still 7 frames.
    EXPECT_EQ(JsonField(run.lines[1], "frame"), "10");
    // frames adds exactly the count: 10 + 4 = 14.
    EXPECT_EQ(JsonField(run.lines[2], "frame"), "14");
    // run 0 is already reached, so no frame runs.
    EXPECT_EQ(JsonField(run.lines[3], "frame"), "14");

    HeadlessRun second = RunHeadless("run 1\nstate\n"); // the default step is a sixtieth
    ASSERT_EQ(second.status, 0) << second.errors;
    ASSERT_EQ(second.lines.size(), 1u);
    // One second at a sixtieth a frame is 60 frames, and the time prints without a fraction.
    EXPECT_EQ(JsonField(second.lines[0], "frame"), "60");
    EXPECT_EQ(JsonField(second.lines[0], "time"), "1");
}

TEST(HeadlessRunner, HeldKeysReachTheGameAndStayDownAcrossFramesUntilReleased)
{
    // A bare release right after the last hold lets go of every key, so the frame after it sees
    // none.
    HeadlessRun run = RunHeadless("hold left space 65\nframes 3\nstate\n"
                                  "release left\nstate\n"
                                  "hold down escape enter tab right up\nrelease\nframes 1\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    // The held keys print in rising key code, whatever order hold named them in.
    EXPECT_EQ(JsonField(run.lines[0], "keys"), "[32,37,65]"); // space, left, 'A'
    EXPECT_EQ(JsonField(run.lines[1], "keys"), "[32,65]");
    EXPECT_EQ(JsonField(run.lines[2], "keys"), "[]");

    // A raw number is taken as a key code; 259 is accepted here, while 260 is refused in the error
    // cases below.
    HeadlessRun named = RunHeadless("hold down escape enter tab right up 259\nstate\n");
    ASSERT_EQ(named.lines.size(), 1u) << named.errors;
    // The list is in rising code order, so this order follows the Vk values rather than the order
    // the names were given.
    std::string expected = "[" + std::to_string(Vk::Tab) + "," + std::to_string(Vk::Return) + "," +
                           std::to_string(Vk::Escape) + "," + std::to_string(Vk::Up) + "," +
                           std::to_string(Vk::Right) + "," + std::to_string(Vk::Down) + ",259]";
    EXPECT_EQ(JsonField(named.lines[0], "keys"), expected);
}

TEST(HeadlessRunner, ScriptErrorsStopWithStatusTwoAndTheLineNumber)
{
    struct Case {
        const char* badLine;
        const char* reason;
    };
    // Each case pairs one bad line with the text its error must begin with.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"run -1", "run takes seconds from 0 to 86400"},
        {"run soon", "run takes seconds from 0 to 86400"},
        {"frames 2.5", "frames takes a count from 0 to 100000000"},
        {"bot", "bot takes 1 argument"},
        {"bot -2", "bot takes seconds from 0 to 86400"},
        {"frames", "frames takes 1 argument"},
        {"hold", "hold takes one key or more"},
        {"hold banana", "unknown key 'banana'"},
        {"release 260", "unknown key '260'"},
        {"new-game 41", "the level is a number from 1 to 40"},
        {"new-game 1 0", "the lives are a number from 1 up"},
        {"new-game 1 2 3", "new-game takes 0 to 2 arguments"},
        {"state now", "state takes no arguments"},
        {"hero 0 4", "the cell is not free"}, // the border wall
        {"bonus banana.x 3 4", "no bonus is called 'banana.x'"},
        {"hero 30 4", "a cell is a row and a column from 0 to 29"},
        {"bonus god.x 3", "bonus takes 3 arguments"},
        {"shot frame.png", "shot needs --gl"},
        {"click 1001 3", "a click is at x 0 to 1000 and y 0 to 750"},
        {"click 3", "click takes 2 arguments"},
        {"press", "press takes 1 argument"},
        {"press ok.int", "no visible widget 'ok.int' on the screen"},
        {"type", "type takes the characters to type"},
        {"widgets now", "widgets takes no arguments"},
        {"memory now", "memory takes no arguments"},
        {"clock -1", "clock takes seconds from 0 to 86400"},
    };
    for (const Case& c : cases) {
        // Comments and blank lines count as lines; what came before the bad line ran.
        HeadlessRun run = RunHeadless("# warm up\nstate\n\n" + std::string(c.badLine) + "  # the bad one\nstate\n");
        // Only the state before the bad line printed: the script stops there, and the final state
        // never runs.
        EXPECT_EQ(run.status, 2) << c.badLine;
        EXPECT_EQ(run.lines.size(), 1u) << c.badLine;
        // The reason must open the error output, prefixed by the line number.
        EXPECT_EQ(run.errors.find("line 4: " + std::string(c.reason)), 0u) << c.badLine << ": " << run.errors;
    }
}

TEST(HeadlessRunner, MemoryPrintsWhatTheRunnerHoldsAllocatedApartFromTheStateLine)
{
    // memory prints its own JSON line, apart from state.
    HeadlessRun run = RunHeadless("memory\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u);
    // Level 1's models, meshes and textures alone hold megabytes.
    EXPECT_GT(std::stol(JsonField(run.lines[0], "heap_kb")), 1024) << run.lines[0];
    // Keeping heap_kb out of state is what lets runs with the same seed compare their state lines
    // exactly, as the seed test below does.
    EXPECT_TRUE(JsonField(run.lines[1], "heap_kb").empty()) << "the state line stays the same for a seed";
}

TEST(HeadlessRunner, TheStateShowsTheLevelsObjectsAndHeroAndBonusPutThemOnCells)
{
    FixtureDataFolder data;
    // Fixture level 1: the hero starts at (3, 7); a walker at (8, 8), a roller
    // at (8, 9), a code of a kind that makes no monster at (8, 10), a flyer at (8, 11).
    HeadlessRun run = RunHeadless("new-game 1\nstate\nhero 10 20\nbonus health1.x 12 14\nbonus god.x 10 20\n"
                                  "hold space\nframes 1\nstate\n",
                                  {"--data", data.Path(), "--hard", "0", "--seed", "5"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u);
    const std::string& start = run.lines[0];
    // Positions are 70 units a cell, with x taken from the row and z from the column: row 3 gives
    // x 210 and column 7 gives z 490.
    EXPECT_EQ(JsonField(start, "hero"), "{\"row\":3,\"col\":7,\"x\":210,\"y\":20,\"z\":490,\"health\":100,"
                                        "\"dying\":0,\"guard\":false,\"sequence\":\"idle\"}");
    // The code at (8, 10) makes no monster and the flyer is listed apart, so two monsters show, as
    // monster_quota 2 and flyer_quota 1 agree.
    EXPECT_EQ(JsonField(start, "monsters"),
              "[{\"row\":8,\"col\":8,\"kind\":0,\"model\":\"monster1.mdl\",\"fallen\":false},"
              "{\"row\":8,\"col\":9,\"kind\":1,\"model\":\"roller1.mdl\",\"fallen\":false}]");
    // The flyer at (8, 11) sits at x 8 * 70 = 560 and z 11 * 70 = 770.
    EXPECT_EQ(JsonField(start, "flyers"), "[{\"x\":560,\"z\":770,\"dead\":false}]");
    EXPECT_EQ(JsonField(start, "monster_quota"), "2");
    EXPECT_EQ(JsonField(start, "flyer_quota"), "1");
    EXPECT_EQ(JsonField(start, "pending_monsters"), "0");
    EXPECT_EQ(JsonField(start, "bombs"), "[]");

    // The hero stands on (10, 20) as if it had run there: it lays its bomb
    // there and takes the god bonus lying under it; the health bonus waits.
    const std::string& after = run.lines[1];
    const std::string hero = JsonField(after, "hero");
    EXPECT_EQ(JsonField(hero, "row"), "10") << hero;
    EXPECT_EQ(JsonField(hero, "col"), "20") << hero;
    // Row 10 and column 20 give x 700 and z 1400 at 70 units a cell.
    EXPECT_EQ(JsonField(hero, "x"), "700");
    EXPECT_EQ(JsonField(hero, "z"), "1400");
    // Only the first digits of the fuse are checked, one frame of a sixtieth after the space was
    // held.
    EXPECT_EQ(JsonField(after, "bombs").find("[{\"row\":10,\"col\":20,\"fuse\":1.98"), 0u) << after;
    EXPECT_EQ(JsonField(after, "floor_bonuses"), "[{\"model\":\"health1.x\",\"row\":12,\"col\":14}]");
    // The god bonus taken shows as active with id 3; its time is left unchecked, as it moves with
    // every frame.
    EXPECT_EQ(JsonField(after, "active_bonuses").find("[{\"id\":3,\"time\":"), 0u) << after;
}

// The clock set near its end runs out: "T I M E   O V E R" for five seconds,
// then the level starts again with a life less and a full clock.
TEST(HeadlessRunner, ClockSetsTheTimeLeftAndATimeOverFollows)
{
    HeadlessRun run = RunHeadless("new-game 1 3\nclock 0.5\nstate\nrun 1\nstate\nrun 5\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(JsonField(run.lines[0], "time_left"), "0.5");
    EXPECT_EQ(JsonField(run.lines[1], "time_left"), "0");
    // The life is not yet taken while the time-over message shows.
    EXPECT_EQ(JsonField(run.lines[1], "lives"), "3");
    EXPECT_EQ(JsonField(run.lines[2], "lives"), "2");
    // Six seconds have run: half a second to use up the clock and five of the message, so the new
    // clock has run for about half a second.
    EXPECT_GT(std::stod(JsonField(run.lines[2], "time_left")), 179.0); // started again half a second ago
    EXPECT_EQ(JsonField(run.lines[2], "mode"), "\"play\"");
}

TEST(HeadlessRunner, MenuCommandsPressClickAndListTheScreensWidgets)
{
    // The options screen's Cancel brings the main menu back, and New Game is then pressed from
    // there.
    HeadlessRun run = RunHeadless("widgets\npress options.int\nframes 3\nstate\nclick 700 100\nframes 3\n"
                                  "press cancel.int\nframes 3\npress newgame.int\nframes 3\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    const std::string& widgets = run.lines[0];
    // The New Game widget is matched with its exact place, size and visibility.
    EXPECT_NE(widgets.find(R"({"kind":"widget","name":"newgame.int","x":350,"y":210,"width":300,"height":45,"visible":true})"),
              std::string::npos)
        << widgets;
    EXPECT_EQ(widgets.find("continue.int"), std::string::npos) << "no game runs yet: " << widgets;
    // The state after the options press shows the options screen.
    EXPECT_EQ(JsonField(run.lines[1], "screen"), "\"Options\"");
    EXPECT_EQ(JsonField(run.lines[2], "mode"), "\"play\"");
    EXPECT_EQ(JsonField(run.lines[2], "game_running"), "true");
}

TEST(HeadlessRunner, TheExitButtonAndItsConfirmationEndTheRunWithStatusZero)
{
    // Pressing exit asks for confirmation first, so the first state prints; OK ends the game, and
    // the second state never runs.
    HeadlessRun run = RunHeadless("press exit.int\nframes 3\nstate\npress ok.int\nframes 3\nstate\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    // Quitting ends the run normally, with status 0, and drops the rest of the script.
    ASSERT_EQ(run.lines.size(), 1u) << "nothing runs after the game quits";
    EXPECT_EQ(JsonField(run.lines[0], "screen"), "\"ConfirmQuit\"");
}

TEST(HeadlessRunner, AScriptFromStandardInputRunsLikeAFile)
{
    HeadlessCall call;
    // The script is fed on standard input instead of being named on the command line.
    call.scriptOnStandardInput = true;
    HeadlessRun run = RunHeadless("frames 2\nstate\n", call);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(JsonField(run.lines[0], "frame"), "2");
}

TEST(HeadlessRunner, TheSameSeedGivesTheSameStateLinesAndTheSeedMatters)
{
    // The script mixes a menu run, two new games and a second of play, so positions, music and
    // spawns all have to repeat.
    const std::string script = "state\nrun 2.5\nnew-game 3\nrun 1\nstate\nnew-game 9\nstate\n";
    HeadlessRun first = RunHeadless(script, {"--seed", "12345"});
    HeadlessRun again = RunHeadless(script, {"--seed", "12345"});
    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_EQ(first.lines.size(), 3u);
    // Both runs must give every state line byte for byte.
    EXPECT_EQ(first.lines, again.lines);

    // The music track is drawn from the generator at every level start.
    std::set<std::string> tracks;
    // Six seeds, each read only at the start, must not all pick the same music track.
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        HeadlessRun run = RunHeadless("state\n", {"--seed", seed});
        ASSERT_EQ(run.lines.size(), 1u) << run.errors;
        tracks.insert(JsonField(run.lines[0], "music_track"));
    }
    EXPECT_GT(tracks.size(), 1u) << "every seed chose the same track";
}

TEST(HeadlessRunner, ThePlayersOwnOptionsAreNeitherReadNorWrittenAndHardHoldsAcrossLevelStarts)
{
    TempFolder home;
    GameOptions players;
    // The player's options differ from the defaults in hard level and screen size, so reading them
    // would show.
    players.hardLevel = 0;
    players.screenWidth = 640;
    players.screenHeight = 480;
    std::filesystem::path playersFolder = home.Path() / "ZentariKollo2";
    std::filesystem::create_directories(playersFolder);
    ASSERT_TRUE(WriteOptions(playersFolder, players));
    // The file's bytes are kept so that any write by the runner is caught.
    std::vector<uint8_t> before = ReadBytes(playersFolder / "options.dat");
    ASSERT_FALSE(before.empty());
    // The test's own XDG_DATA_HOME is kept so that it can be put back at the end.
    std::string testHome = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);

    HeadlessRun plain = RunHeadless("state\n");
    HeadlessRun master = RunHeadless("state\nnew-game 2\nstate\n", {"--hard", "2"});
    ASSERT_EQ(plain.lines.size(), 1u) << plain.errors;
    EXPECT_EQ(JsonField(plain.lines[0], "hard_level"), "1"); // the default, not the player's 0
    ASSERT_EQ(master.lines.size(), 2u) << master.errors;
    EXPECT_EQ(JsonField(master.lines[0], "hard_level"), "2");
    EXPECT_EQ(JsonField(master.lines[1], "hard_level"), "2"); // options are read again at a level start
    // Not one byte of the player's options changed.
    EXPECT_EQ(ReadBytes(playersFolder / "options.dat"), before);
    if (testHome.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", testHome.c_str(), 1);
}

TEST(HeadlessRunner, CommandLinesItCannotFollowEndWithStatusTwoAndTheReason)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* reason;
    };
    // Each case is a command line that must be refused before the script runs.
    const Case cases[] = {
        {{"--step", "0"}, "--step takes seconds from 0.001 up to 1"},
        {{"--step", "1e-20"}, "--step takes seconds from 0.001 up to 1"},
        {{"--step", "0.0009"}, "--step takes seconds from 0.001 up to 1"},
        {{"--step", "1.01"}, "--step takes seconds from 0.001 up to 1"},
        {{"--hard", "3"}, "--hard takes 0, 1 or 2"},
        {{"--size", "1280x1024"}, "--size takes 640x480, 800x600 or 1024x768"},
        {{"--size", "800x"}, "--size takes 640x480, 800x600 or 1024x768"},
        {{"--seed", "-4"}, "--seed takes a whole number"},
        {{"--speed", "2"}, "unknown option --speed"},
        {{"--data", "/no/such/folder"}, "no game data folder at /no/such/folder"},
        {{"--player-files", "--hard", "2"}, "--hard would change the player's options"},
    };
    for (const Case& c : cases) {
        HeadlessRun run = RunHeadless("state\n", c.arguments);
        EXPECT_EQ(run.status, 2) << c.reason;
        // No script line ran, so nothing printed.
        EXPECT_TRUE(run.lines.empty()) << c.reason;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    }

    // Naming the usual data folder with --data is accepted, like the default.
    HeadlessRun explicitData = RunHeadless("state\n", {"--data", DATA_DIR});
    EXPECT_EQ(explicitData.status, 0) << explicitData.errors;
    EXPECT_EQ(explicitData.lines.size(), 1u);
}
} // namespace
