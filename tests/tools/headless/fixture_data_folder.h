#pragma once
// A game data folder for kollo2-headless: the generated data, with the small
// fixture levels' cfg folder in place of the shipped one.
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

class FixtureDataFolder {
public:
    FixtureDataFolder()
    {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(DATA_DIR))
            if (entry.path().filename() != "cfg")
                fs::create_symlink(entry.path(), folder_.Path() / entry.path().filename());
        fs::create_directory_symlink(FIXTURES_DIR "/levels/play/cfg", folder_.Path() / "cfg");
    }

    std::string Path() const { return folder_.Path().string(); }

private:
    TempFolder folder_;
};
