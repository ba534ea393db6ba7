#pragma once
// "save.dat" in the player's folder: one game saved between levels, with the
// timed bonuses that were running. The game turns the bonus entries back into
// running bonuses when it loads.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kollo2 {

inline constexpr const char* SaveFileName = "save.dat";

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

// A timed bonus the game can hold, one of each at most: its id and the X file
// of its model.
struct KnownBonus {
    int32_t id = 0;
    std::string_view meshFile;
};

// True for a name that can only mean a file in the folder it is looked up in:
// not empty, no '/' or '\\', no "..", no NUL byte.
bool IsPlainFileName(std::string_view name);

std::string FormatSave(const SavedGame& game);
// Missing fields read as 0. A bonus entry whose mesh file is not a plain file
// name is dropped: the name comes from a file and will become a path.
SavedGame ParseSave(std::string_view text);

// False (whyNot says why) when the file could not be written; the old saved
// game is kept.
[[nodiscard]] bool WriteSave(const std::filesystem::path& folder, const SavedGame& game,
                             std::string* whyNot = nullptr);
// Nothing when the file is missing or damaged, or when it holds what the game
// never writes: a level (1 to 39: the game goes on with the next), lives (1 to
// 99), hard level (0 to 2), scores or next extra-life score out of range, or
// bonuses that are not the known ones, each at most once. Such a file is set
// aside like a damaged one.
std::optional<SavedGame> ReadSave(const std::filesystem::path& folder, std::span<const KnownBonus> knownBonuses);

} // namespace kollo2
