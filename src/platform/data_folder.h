#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kollo2 {

// The game data folder. Every data path of the game resolves against it, so
// the game runs from any working folder and never changes it.
class DataFolder {
public:
    explicit DataFolder(const std::filesystem::path& root) : root_(root.string()) {}

    const std::string& Root() const { return root_; }
    // The file or folder the game names by relative ("lights1.txt", "textures").
    std::string Path(std::string_view relative) const { return root_ + "/" + std::string(relative); }

private:
    std::string root_;
};

// The game data folder: "data" beside the running program when built,
// "../share/kollo2" beside it when installed. Empty when neither exists.
std::filesystem::path FindGameDataFolder();

// The game data folder asked for, or the one found beside the program when
// none is; nothing, with the reason, when there is none.
std::optional<DataFolder> OpenGameDataFolder(const std::filesystem::path& requested, std::string& error);

} // namespace kollo2
