#pragma once
// "options.dat" in the player's folder: the eight options as integer fields in
// the file's own order (brightness, hardLevel, soundVolume, soundOn,
// musicVolume, musicOn, screenWidth, screenHeight).
#include <filesystem>
#include <string>
#include <string_view>

#include "saves/game_options.h"

namespace kollo2 {

inline constexpr const char* OptionsFileName = "options.dat";

std::string FormatOptions(const GameOptions& options);
// Sets the fields the text gives, in file order; the others keep their values.
// Every field is brought into its range.
void ParseOptions(std::string_view text, GameOptions& options);

// Sets the defaults, then reads the file over them; a missing or damaged file
// (which is set aside) leaves the defaults.
void ReadOptions(const std::filesystem::path& folder, GameOptions& options);
// False (whyNot says why) when the file could not be written; the old file is kept.
[[nodiscard]] bool WriteOptions(const std::filesystem::path& folder, const GameOptions& options,
                                std::string* whyNot = nullptr);

} // namespace kollo2
