// The builder gives the same bytes every time it runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "support/data_paths.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// Maps each regular file's path, relative to the folder, to its contents; directories are skipped
// and the map keeps names sorted.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[std::filesystem::relative(e.path(), folder).string()] = ReadText(e.path());
    return files;
}
} // namespace

TEST(Builder, TwoRunsGiveIdenticalData)
{
    TempFolder folder;
    std::filesystem::path out = folder / "data";
    std::string command = std::string(TOOLS_DIR) + "/assetgen --content " + SourcePath("content") + " --out " +
                          out.string();
    // Runs the builder through the shell; a nonzero exit stops the test.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::map<std::string, std::string> rebuilt = Snapshot(out);
    std::map<std::string, std::string> built = Snapshot(DATA_DIR);
    // Guards against a near-empty build passing. Only rebuilt files are checked, so files existing
    // only in DATA_DIR go unnoticed.
    ASSERT_GT(rebuilt.size(), 300u);
    for (const auto& [name, bytes] : rebuilt) {
        auto it = built.find(name);
        ASSERT_NE(it, built.end()) << name;
        EXPECT_TRUE(it->second == bytes) << name << " differs between two builds";
    }
}
