#pragma once
// The player's own folder for the saved files ("ZentariKollo2" under
// $XDG_DATA_HOME, usually ~/.local/share), created when missing. The game data
// folder may be read-only, so nothing the game writes goes there.
#include <filesystem>

namespace kollo2 {

// Empty when the system gives no such folder; the saved files are then
// neither read nor written.
std::filesystem::path UserFolder();

} // namespace kollo2
