// Where the game finds its level files: a data folder at any depth, and a
// level whose files are gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/headless_tool.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
namespace fs = std::filesystem;

// The generated data seen through links, in a folder of its own, without the
// cfg entries named in `without`.
void LinkData(const fs::path& folder, const std::string& without = "")
{
    fs::create_directories(folder / "cfg");
    for (const fs::directory_entry& entry : fs::directory_iterator(DATA_DIR))
        if (entry.path().filename() != "cfg")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(DATA_DIR) / "cfg"))
        if (entry.path().filename() != without)
            fs::create_symlink(entry.path(), folder / "cfg" / entry.path().filename());
}

TEST(HeadlessDataFolder, AFolderWhosePathIsLongerThanAThousandCharactersLoadsItsLevels)
{
    TempFolder top;
    fs::path folder = top.Path();
    for (char c : std::string("abcde"))
        folder /= std::string(220, c);
    ASSERT_GT(folder.string().size(), 1100u);
    LinkData(folder);

    const std::string script = "new-game 7\ngrid\n";
    HeadlessRun deep = RunHeadless(script, {"--data", folder.string()});
    HeadlessRun shipped = RunHeadless(script);
    ASSERT_EQ(deep.status, 0) << deep.errors;
    ASSERT_EQ(shipped.status, 0) << shipped.errors;
    ASSERT_EQ(deep.lines.size(), 1u);
    EXPECT_EQ(JsonField(deep.lines[0], "grid"), JsonField(shipped.lines[0], "grid"));
}

struct MissingCase {
    const char* name;
    const char* file;
    const char* message;
};

class HeadlessMissingLevelFile : public testing::TestWithParam<MissingCase> {};

// A level without its map would replay the previous level's grid, and one
// without its block file would have no blocks: both end the game instead.
TEST_P(HeadlessMissingLevelFile, EndsTheGameWithStatus1NamingTheFile)
{
    TempFolder folder;
    LinkData(folder.Path(), GetParam().file);
    HeadlessRun run = RunHeadless("new-game 3\nstate\n", {"--data", folder.Path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.lines.empty()) << run.lines.front();
    EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeadlessMissingLevelFile,
    testing::Values(MissingCase{"Map", "map3.txt", "/cfg/map3.txt: the level map cannot be read: No such file or directory"},
                    MissingCase{"BlockFile", "map3_block.txt", "/cfg/map3_block.txt: the level's block file cannot be read: No "
                                                  "such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
