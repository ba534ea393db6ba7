#pragma once
#include <filesystem>
#include <string>

namespace kollo2 {

// The game data folder: "data" beside the running program when built,
// "../share/kollo2" beside it when installed. Empty when neither exists.
std::filesystem::path FindGameDataFolder();

// Makes a game data folder the working folder, since every data path of the
// game is relative to it: the one asked for, or the one found beside the
// program when none is. False with the reason when there is none.
bool EnterGameDataFolder(const std::filesystem::path& requested, std::string& error);

} // namespace kollo2
