// The folders of src/ are layers: a folder may include its own layer and the
// ones below, never one above, so the low layers build and test on their own.
// This reads every include of the source tree and names each one that reaches
// up, and each folder that has no layer yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/data_paths.h"

namespace {
namespace fs = std::filesystem;

// From the ground up; folders on one level may include each other.
const std::map<std::string, int> Layers = {
    {"core", 0},   {"platform", 1}, {"render", 2},  {"audio", 2},    {"saves", 2},    {"game", 3},
    {"actors", 3}, {"menus", 4},    {"dialogs", 4}, {"autoplay", 4}, {"shell", 5},    {"launcher", 6},
};

// The top folder under root that holds path.
std::string TopFolder(const fs::path& root, const fs::path& path)
{
    return *fs::relative(path, root).begin();
}

// The file an include line names, looked up as the compiler would: beside the
// including file first, then from the top of the tree. Empty for a header
// from outside the tree (the standard library, SDL, GL).
fs::path ResolveInclude(const fs::path& root, const fs::path& file, const std::string& name)
{
    for (const fs::path& candidate : {file.parent_path() / name, root / name})
        if (fs::exists(candidate))
            return fs::weakly_canonical(candidate);
    return {};
}

// The name in an include line ("render/xmesh.h" or <vector>), or empty.
std::string IncludedName(const std::string& line)
{
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#')
        return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0)
        return {};
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<'))
        return {};
    const size_t end = line.find(line[at] == '"' ? '"' : '>', at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

// One message for every folder without a layer and every include that reaches up.
std::vector<std::string> LayerFaults(const fs::path& tree)
{
    const fs::path root = fs::canonical(tree);
    std::vector<std::string> faults;
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        if (entry.is_directory() && !Layers.contains(entry.path().filename().string()))
            faults.push_back(entry.path().filename().string() + "/ has no layer");

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const std::string from = TopFolder(root, entry.path());
        if (!Layers.contains(from))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string name = IncludedName(line);
            if (name.empty())
                continue;
            const fs::path target = ResolveInclude(root, entry.path(), name);
            if (target.empty())
                continue;
            const std::string to = TopFolder(root, target);
            if (Layers.contains(to) && Layers.at(to) > Layers.at(from))
                faults.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) +
                                 " includes " + fs::relative(target, root).string() + ", a layer above " + from);
        }
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

TEST(SourceLayers, NoFolderOfTheGameIncludesOneAboveIt)
{
    ASSERT_TRUE(fs::is_directory(SourcePath("src/core")));
    std::vector<std::string> faults = LayerFaults(SourcePath("src"));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(SourceLayers, AnUpwardIncludeAndAFolderWithoutALayerAreNamed)
{
    // The tree: render includes core and audio (below and beside it), a
    // system header and a same-folder header; core reaches up into render;
    // extras/ is in no layer.
    EXPECT_EQ(LayerFaults(std::string(FIXTURES_DIR) + "/layers/src"),
              (std::vector<std::string>{"core/upward.cpp:4 includes render/mesh.h, a layer above core",
                                        "extras/ has no layer"}));
}
} // namespace
