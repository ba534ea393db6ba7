#pragma once
// A game data folder for kollo2-headless: the generated data, with the cfg
// folder of one of the fixture level sets (tests/fixtures/levels/NAME) in
// place of the shipped one.
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace kollo2 {

class FixtureDataFolder {
public:
    explicit FixtureDataFolder(const std::string& levels = "play")
    {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(DATA_DIR))
            if (entry.path().filename() != "cfg")
                fs::create_symlink(entry.path(), folder_.Path() / entry.path().filename());
        fs::create_directory_symlink(fs::path(FIXTURES_DIR) / "levels" / levels / "cfg", folder_.Path() / "cfg");
    }

    std::string Path() const { return folder_.Path().string(); }

private:
    TempFolder folder_;
};

} // namespace kollo2
