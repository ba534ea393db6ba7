#pragma once
#include <filesystem>

namespace kollo2 {

// The game data folder: "data" beside the running program when built,
// "../share/kollo2" beside it when installed. Empty when neither exists.
// Every data path of the game is relative to it.
std::filesystem::path FindGameDataFolder();

} // namespace kollo2
