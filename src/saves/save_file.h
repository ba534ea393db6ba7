#pragma once
// "save.dat" in the player's folder: one game saved between levels, with the
// timed bonuses that were running. The game turns the bonus entries back into
// running bonuses when it loads.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kollo2 {

struct SavedBonus {
    int32_t id = 0;           // the bonus kind
    std::string meshFile;     // the X file of its model, a plain file name
    float timeLeft = 0.0f;    // seconds it still works
    float scale = 1.0f;       // uniform scale of its model
};

struct SavedGame {
    int32_t levelNumber = 0;  // the level just completed
    int32_t lives = 0;
    int32_t score = 0;
    int32_t shownScore = 0;
    int32_t hardLevel = 0;
    int32_t nextLifeScore = 0;
    std::vector<SavedBonus> bonuses;
};

// True for a name that can only mean a file in the folder it is looked up in:
// not empty, no '/' or '\\', no "..", no NUL byte.
bool IsPlainFileName(std::string_view name);

std::string FormatSave(const SavedGame& game);
// Missing fields read as 0. A bonus entry whose mesh file is not a plain file
// name is dropped: the name comes from a file and will become a path.
SavedGame ParseSave(std::string_view text);

// False when the file could not be written; the old saved game is kept.
bool WriteSave(const std::filesystem::path& folder, const SavedGame& game);
// Nothing when the file is missing or damaged, or when its level (1 to 39:
// the game goes on with the next), lives (1 to 99) or hard level (0 to 2) are
// out of range: such a file was not written by the game.
std::optional<SavedGame> ReadSave(const std::filesystem::path& folder);

} // namespace kollo2
