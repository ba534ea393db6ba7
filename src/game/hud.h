#pragma once
// The overlay of play: lives, health, fuel containers left, score and clock
// along the top, the remaining time of each running bonus down the right, and
// the titles of the moments of a level (its name, time over, complete, the
// end of the game), written with the game font over the finished scene.
#include <array>
#include <string>
#include <vector>

#include "platform/device.h"
#include "render/bitmap_font.h"
#include "render/screen_scale.h"

namespace kollo2 {

// What the overlay shows, read from the game each frame.
struct HudValues {
    int lives = 0;
    int heroHealth = 0;
    int fuelLeft = 0;
    float shownScore = 0.0f;
    float timeLeft = 0.0f; // seconds on the level clock
    std::vector<float> activeBonusTimes; // seconds left, in the order the bonuses were taken
    int levelNumber = 0;
    bool lastLevel = false;
    // The countdowns behind the titles: value and period.
    float timeOverLeft = 0.0f;
    float levelTitleLeft = 0.0f, levelTitlePeriod = 0.0f;
    float levelEndLeft = 0.0f, levelEndPeriod = 0.0f;
};

// One line of the overlay, in back-buffer pixels.
struct HudText {
    std::string text;
    float x = 0.0f, y = 0.0f;
    float glyphWidth = 0.0f, glyphHeight = 0.0f;
    std::array<float, 4> color{}; // red, green, blue, alpha, 0..255
    TextAlignment alignment = AlignLeft;
};

// The lines in the order they are drawn.
std::vector<HudText> HudTexts(const HudValues& values, ScreenScale scale);
// Each line blended over the scene with its dark shadow one pixel off.
void DrawHud(const HudValues& values, const BitmapFont& font, Device& device, ScreenScale scale);

} // namespace kollo2
