#pragma once
// The runner's own user folder: a fresh temporary folder made the game's
// XDG_DATA_HOME for the run and removed afterwards. The game then starts from
// the default options whoever runs it, and a script can never read or
// overwrite the player's options, saved game or score table.
#include <filesystem>
#include <optional>
#include <string>

namespace kollo2 {

class PrivateUserFolder {
public:
    PrivateUserFolder() = default;
    ~PrivateUserFolder();
    PrivateUserFolder(const PrivateUserFolder&) = delete;
    PrivateUserFolder& operator=(const PrivateUserFolder&) = delete;

    // Makes the folder and points the game at it; the hard level, when given,
    // is written into its options file. False with the reason on failure.
    bool Create(std::optional<int> hardLevel, std::string& error);

private:
    std::filesystem::path folder_;
};

} // namespace kollo2
