// The builder gives the same bytes every time it runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "support/data_paths.h"


namespace {
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            files[std::filesystem::relative(e.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return files;
}
} // namespace

TEST(Builder, TwoRunsGiveIdenticalData)
{
    std::filesystem::path out = std::filesystem::path(TOOLS_DIR) / "determinism-check";
    std::filesystem::remove_all(out);
    std::string command = std::string(TOOLS_DIR) + "/assetgen --content " + SourcePath("content") + " --out " +
                          out.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::map<std::string, std::string> rebuilt = Snapshot(out);
    std::map<std::string, std::string> built = Snapshot(DATA_DIR);
    ASSERT_GT(rebuilt.size(), 300u);
    for (const auto& [name, bytes] : rebuilt) {
        auto it = built.find(name);
        ASSERT_NE(it, built.end()) << name;
        EXPECT_TRUE(it->second == bytes) << name << " differs between two builds";
    }
    std::filesystem::remove_all(out);
}
