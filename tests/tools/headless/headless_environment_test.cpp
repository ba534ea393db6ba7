// kollo2-headless where it cannot set up (no temporary folder, no folder to
// start in), and the text of a damaged player's file in its JSON lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/user_folder.h"
#include "saves/score_table.h"
#include "support/headless_tool.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// XDG_DATA_HOME pointed elsewhere for one test, and put back after it.
class DataHome {
public:
    explicit DataHome(const std::filesystem::path& folder)
    {
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            old_ = old;
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataHome()
    {
        if (old_)
            setenv("XDG_DATA_HOME", old_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    std::optional<std::string> old_;
};

HeadlessCall WithTmpdir(const std::filesystem::path& tmpdir)
{
    HeadlessCall call;
    call.environment = {{"TMPDIR", tmpdir.string()}};
    return call;
}

TEST(HeadlessRunner, WithoutAFolderToWorkInItEndsWithStatusTwoAndTheReason)
{
    TempFolder scratch;
    WriteText(scratch / "a-file", "");
    HeadlessCall deletedFolder;
    deletedFolder.folder = scratch / "gone";
    deletedFolder.folderDeleted = true;
    std::filesystem::create_directory(deletedFolder.folder);
    struct Case {
        HeadlessCall call;
        const char* reason;
    };
    const Case cases[] = {
        {WithTmpdir(scratch / "missing"), "no temporary folder (TMPDIR is \""},
        {WithTmpdir(scratch / "a-file"), "no temporary folder (TMPDIR is \""},
        {deletedFolder, "cannot tell the folder it was started in"},
    };
    for (const Case& c : cases) {
        HeadlessRun run = RunHeadless("state\n", c.call);
        EXPECT_EQ(run.status, 2) << c.reason << "\n" << run.errors;
        EXPECT_TRUE(run.lines.empty()) << c.reason;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    }
}

// A name of a damaged table holds bytes that are not UTF-8; the listing of
// the top ten still reads as UTF-8 (here plain ASCII) and shows each byte.
TEST(HeadlessRunner, WidgetsShowBytesThatAreNotUtf8ByTheirNumbers)
{
    TempFolder home;
    DataHome dataHome(home.Path());
    ScoreTable table;
    ASSERT_TRUE(table.Add(UserFolder(), "K\xe9vin\xff", 1234));

    HeadlessRun run = RunHeadless("press top10.int\nframes 3\nwidgets\n", {"--player-files"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    const std::string& widgets = run.lines[0];
    EXPECT_NE(widgets.find(R"("name":"K\u00e9vin\u00ff")"), std::string::npos) << widgets;
    EXPECT_TRUE(std::all_of(widgets.begin(), widgets.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << widgets;
}
} // namespace
