// The game data folder: found or asked for, and every data path made from it
// while the working folder stays where the program was started.
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

using namespace kollo2;

namespace {
namespace fs = std::filesystem;

TEST(DataFolder, PathsAreMadeFromTheFolderWhateverTheWorkingFolder)
{
    TempFolder data;
    WriteText(data / "cfg/map1.txt", "0");
    std::string error;
    const fs::path before = fs::current_path();
    std::optional<DataFolder> folder = OpenGameDataFolder(data.Path(), error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(folder->Root(), data.Path().string());
    EXPECT_EQ(folder->Path("cfg/map1.txt"), (data / "cfg/map1.txt").string());
    EXPECT_EQ(ReadText(folder->Path("cfg/map1.txt")), "0");
}

TEST(DataFolder, AFolderAskedForThatIsNotThereIsRefusedWithItsName)
{
    TempFolder home;
    WriteText(home / "a_file", "not a folder");
    for (const fs::path& requested : {home / "missing", home / "a_file"}) {
        std::string error;
        EXPECT_FALSE(OpenGameDataFolder(requested, error)) << requested;
        EXPECT_EQ(error, "no game data folder at " + requested.string());
    }
}
} // namespace
