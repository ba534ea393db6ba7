/*
 * Builds the overlay as a list of text lines and draws them. HudTexts turns the game's values into
 * formatted, coloured, positioned lines, scaling positions by the screen scale. DrawHud gives each
 * line a one-pixel shadow and draws it with the aligned string drawer. Titles appear only while
 * their countdowns are running.
 */
#include "game/hud.h"

#include <cstdio>

namespace kollo2 {

namespace {
// Colour channels run from 0 to 255, the last being alpha.
constexpr std::array<float, 4> kYellow{255.0f, 255.0f, 0.0f, 255.0f};
constexpr std::array<float, 4> kWhite{255.0f, 255.0f, 255.0f, 255.0f};
// Below this much of the level-end countdown the screen that follows takes over.
constexpr float kLevelEndTitleUntil = 0.3f;

// The text is formatted into a 64-character buffer. snprintf cuts off longer output and still ends
// it with a terminator.
template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}
} // namespace

std::vector<HudText> HudTexts(const HudValues& v, ScreenScale scale)
{
    std::vector<HudText> lines;
    // Positions are virtual units; sizes are scaled only where given as "scaled".
    auto add = [&](std::string text, float x, float y, float width, float height, std::array<float, 4> color,
                   TextAlignment alignment) {
        // Positions are multiplied by the screen scale here, while glyph sizes are stored as
        // passed. The top-row sizes are pre-scaled below; the title sizes are not.
        lines.push_back({std::move(text), x * scale.x, y * scale.y, width, height, color, alignment});
    };
    const float s30x = 30.0f * scale.x, s30y = 30.0f * scale.y, s25x = 25.0f * scale.x, s25y = 25.0f * scale.y;

    add(Format("%d", v.lives), 100, 45, s30x, s30y, kYellow, AlignLeft);
    add(Format("%d", v.heroHealth), 300, 45, s30x, s30y, kYellow, AlignLeft);
    add(Format("%d", v.fuelLeft), 465, 45, s30x, s30y, kYellow, AlignLeft);
    // The score is truncated and shown as eight zero-padded digits. For example, 1234.7 becomes
    // "00001234".
    add(Format("%08d", static_cast<int>(v.shownScore)), 600, 45, s25x, s30y, kYellow, AlignLeft);
    const int seconds = static_cast<int>(v.timeLeft);
    // For example, 125.9 s truncates to 125 and is shown as "02 : 05".
    add(Format("%02d : %02d", seconds / 60, seconds % 60), 850, 45, s25x, s30y, kYellow, AlignLeft);

    if (v.timeOverLeft > 0.0f)
        add("T I M E   O V E R", 500, 250, 75, 75, kWhite, AlignCentre);
    // Each running bonus shows its time in tenths of a second, in rows 70 units apart starting at
    // 180. For example, 3.46 s shows as "34".
    for (size_t i = 0; i < v.activeBonusTimes.size(); ++i)
        add(Format("%d", static_cast<int>(v.activeBonusTimes[i] * 10.0f)), 850, 180.0f + 70.0f * i, s25x, s25y,
            kYellow, AlignLeft);
    if (v.levelTitleLeft > 0.0f) {
        std::array<float, 4> fading = kWhite;
        // Alpha fades linearly with the countdown. For example, 1 s left of a 2 s title gives an
        // alpha of 127.5.
        fading[3] = 255.0f * v.levelTitleLeft / v.levelTitlePeriod;
        add(Format("L e v e l   %d", v.levelNumber), 500, 250, 70, 70, fading, AlignCentre);
    }
    // Both end-of-level titles show only while more than 0.3 s of the countdown is left.
    if (v.levelEndLeft > kLevelEndTitleUntil) {
        if (!v.lastLevel) {
            // Grows from 30 as the countdown runs down, centred on the screen's height.
            const float size = 30.0f * v.levelEndPeriod / v.levelEndLeft;
            add("Level Complete !!!", 500, (750.0f - size) / 2.0f, size, size, kWhite, AlignCentre);
        } else {
            add("Congratulations !!!!", 500, 250, 50, 50, kWhite, AlignCentre);
            add("All levels are completed", 500, 350, 50, 50, kWhite, AlignCentre);
        }
    }
    return lines;
}

void DrawHud(const HudValues& values, const BitmapFont& font, Device& device, ScreenScale scale)
{
    // Lines are drawn in list order, so later lines cover earlier ones.
    for (const HudText& line : HudTexts(values, scale)) {
        const TextStyle style{.glyphWidth = line.glyphWidth,
                              .glyphHeight = line.glyphHeight,
                              .red = line.color[0],
                              .green = line.color[1],
                              .blue = line.color[2],
                              .alpha = line.color[3],
                              .alignment = line.alignment,
                              .shadowOffset = 1.0f};
        DrawStringAligned(font, line.text, line.x, line.y, style, device);
    }
}

} // namespace kollo2
