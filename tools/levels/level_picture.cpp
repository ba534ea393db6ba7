/*
 * Draws a level as an RGB picture. Each map cell fills a square of kPicturePixelsPerCell pixels in
 * CellColour's colour, and the first row and column of each square are darkened into cell lines.
 * WriteLevelPicture encodes the buffer as a three-channel PNG. CellColour tries the block codes
 * first, then the hero start, monsters, flyers and fuel containers, and falls back to the floor
 * colour.
 */
#include "level_picture.h"

#include <vector>

#include "core/map_codes.h"
#include "platform/image_encode.h"

using namespace kollo2;

namespace {
Rgb BlockColour(const BlockFacts& block, CellUse use)
{
    // Kinds 0 and 4 change colour with how the level uses the code (breakable or not); any
    // unlisted kind is magenta.
    switch (block.kind) {
    case 0: return use == CellUse::Breakable ? Rgb{176, 112, 48} : Rgb{70, 70, 80}; // crates / walls
    case 1: return {255, 170, 0};   // brazier
    case 2: return {0, 190, 200};   // sliding block
    case 3: return {20, 30, 110};   // pool
    case 4: return use == CellUse::Breakable ? Rgb{150, 0, 0} : Rgb{90, 0, 30}; // guns
    case 5: return {230, 150, 190}; // rising spikes
    case 6: return {255, 80, 0};    // fire
    case 7: return {30, 30, 30};    // oil
    case 8: return {230, 255, 230}; // magic glow
    default: return {255, 0, 255};
    }
}
} // namespace

Rgb CellColour(const LevelFacts& level, int code)
{
    if (const BlockFacts* block = BlockOf(level, code))
        return code == 1 ? Rgb{40, 40, 48} : BlockColour(*block, UseOf(level, code));
    if (code == HeroStartCode)
        return {0, 120, 255};
    if (MonsterCodes.Holds(code)) {
        const std::size_t index = std::size_t(MonsterCodes.EntryOf(code));
        // The monster's entry picks its kind from the level's list. Kind 1 draws as a roller, and
        // any other kind, or an entry past the list's end, draws as a walker.
        const bool roller = index < level.monsterKinds.size() && level.monsterKinds[index] == 1;
        return roller ? Rgb{200, 0, 200} : Rgb{230, 0, 0};
    }
    if (FlyerCodes.Holds(code))
        return {120, 60, 255};
    if (FuelContainerCodes.Holds(code))
        return {255, 230, 0};
    return {150, 200, 130}; // floor
}

std::vector<std::uint8_t> DrawLevelPicture(const LevelFacts& level)
{
    constexpr int size = kPictureSize;
    // Three bytes per pixel, row by row, for a square picture.
    std::vector<std::uint8_t> pixels(std::size_t(size) * size * 3);
    // Rows run down the picture, columns across, as in the map file.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Integer division maps each pixel to its cell: with 10 pixels per cell, pixel x = 25
            // falls in column 2.
            Rgb colour = CellColour(level, level.codes[y / kPicturePixelsPerCell][x / kPicturePixelsPerCell]);
            // Darkens channels to seven eighths, so 200 becomes 175. The arithmetic is done in
            // int, so 255 * 7 does not overflow before the division.
            if (x % kPicturePixelsPerCell == 0 || y % kPicturePixelsPerCell == 0)
                for (std::uint8_t& channel : colour)
                    channel = std::uint8_t(channel * 7 / 8); // faint cell lines
            // Each pixel starts at byte (y * size + x) * 3 of the buffer.
            std::copy(colour.begin(), colour.end(), pixels.begin() + (std::ptrdiff_t(y) * size + x) * 3);
        }
    return pixels;
}

bool WriteLevelPicture(const LevelFacts& level, const std::string& path)
{
    const std::vector<std::uint8_t> pixels = DrawLevelPicture(level);
    // Returns WritePng's result, so the caller learns whether the picture was written.
    return WritePng(path, kPictureSize, kPictureSize, 3, pixels.data());
}
