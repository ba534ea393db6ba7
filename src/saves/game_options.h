#pragma once
#include <cstdint>

namespace kollo2 {

// The ranges the game's settings are kept in.
constexpr int32_t HardLevelNovice = 0;
constexpr int32_t HardLevelMaster = 2;
constexpr int32_t MinBrightness = 100;
constexpr int32_t MaxBrightness = 255;
constexpr int32_t MinVolume = 50;
constexpr int32_t MaxVolume = 100;

// The player's settings, kept in "options.dat".
struct GameOptions {
    int32_t soundOn = 1;
    int32_t musicOn = 1;
    int32_t hardLevel = 1; // 0 Novice, 1 Expert, 2 Master
    int32_t brightness = 255;   // 100..255
    int32_t soundVolume = 100;  // 50..100
    int32_t musicVolume = 100;  // 50..100
    int32_t screenWidth = 800;
    int32_t screenHeight = 600;
};

} // namespace kollo2
