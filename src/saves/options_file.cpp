#include "saves/options_file.h"

#include <algorithm>
#include <array>

#include "saves/player_files.h"
#include "saves/saved_text_fields.h"
#include "saves/saved_text_file.h"

namespace kollo2 {

namespace {
constexpr std::array<int32_t GameOptions::*, 8> kFileOrder = {
    &GameOptions::brightness,  &GameOptions::hardLevel, &GameOptions::soundVolume, &GameOptions::soundOn,
    &GameOptions::musicVolume, &GameOptions::musicOn,   &GameOptions::screenWidth, &GameOptions::screenHeight};
constexpr size_t kLongestText = kFileOrder.size() * LongestIntField;
} // namespace

std::string FormatOptions(const GameOptions& options)
{
    std::string text;
    for (int32_t GameOptions::*field : kFileOrder)
        AppendIntField(text, options.*field);
    return text;
}

void ParseOptions(std::string_view text, GameOptions& options)
{
    std::vector<std::string_view> fields = SplitFields(text);
    for (size_t i = 0; i < kFileOrder.size() && i < fields.size(); ++i)
        options.*kFileOrder[i] = FieldToInt(fields[i]);
    // A damaged or edited file must not reach the screen or the mixer with a
    // value the game cannot use: brightness 0 would paint everything black.
    options.brightness = std::clamp(options.brightness, MinBrightness, MaxBrightness);
    options.hardLevel = std::clamp(options.hardLevel, HardLevelNovice, HardLevelMaster);
    options.soundVolume = std::clamp(options.soundVolume, MinVolume, MaxVolume);
    options.musicVolume = std::clamp(options.musicVolume, MinVolume, MaxVolume);
    // Anything but 0 or 1 would show "off" yet let the play sounds through.
    options.soundOn = std::clamp(options.soundOn, 0, 1);
    options.musicOn = std::clamp(options.musicOn, 0, 1);
}

void ReadOptions(const std::filesystem::path& folder, GameOptions& options)
{
    options = GameOptions{};
    if (std::optional<std::string> text = ReadPlayerFile(SavedTextFile::PathIn(folder, OptionsFileName), kLongestText))
        ParseOptions(*text, options);
}

bool WriteOptions(const std::filesystem::path& folder, const GameOptions& options, std::string* whyNot)
{
    return SavedTextFile::WriteText(SavedTextFile::PathIn(folder, OptionsFileName), FormatOptions(options), whyNot);
}

} // namespace kollo2
