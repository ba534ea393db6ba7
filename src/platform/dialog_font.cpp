/*
 * Reads a TrueType file and bakes the characters from space to tilde into one single-channel
 * coverage sheet with stb_truetype, keeping each glyph's cell, offset and advance plus the line
 * metrics. Glyph and TextWidth go through Loaded, which tests the sheet, so they find nothing
 * until a Load has succeeded.
 */
#include "platform/dialog_font.h"

#include <cmath>
#include <fstream>
#include <iterator>

// Kept private to this file: the content tools carry their own copy of stb_truetype.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace kollo2 {

bool DialogFont::Load(const std::string& path, float pixelHeight)
{
    // Emptied first so that a failed reload leaves the font unloaded rather than pairing old
    // glyphs with a missing sheet.
    coverage_.clear();
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    stbtt_fontinfo info;
    // A missing or unreadable file gives empty bytes, which is rejected before stb_truetype reads
    // anything.
    if (bytes.empty() || !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
        return false;

    std::vector<uint8_t> sheet(SheetSize * SheetSize);
    std::array<stbtt_bakedchar, Last - First + 1> baked{};
    // stb_truetype returns zero or less when the glyphs do not all fit in the 256 by 256 sheet, so
    // an oversized pixel height fails the load.
    if (stbtt_BakeFontBitmap(bytes.data(), 0, pixelHeight, sheet.data(), SheetSize, SheetSize, First,
                             static_cast<int>(baked.size()), baked.data()) <= 0)
        return false;
    for (size_t i = 0; i < baked.size(); ++i)
        glyphs_[i] = {baked[i].x0, baked[i].y0, baked[i].x1, baked[i].y1, baked[i].xoff, baked[i].yoff,
                      baked[i].xadvance};

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    ascent_ = std::round(ascent * scale);
    // descent is negative, so ascent minus descent is the full height; the line gap is left out.
    lineHeight_ = std::round((ascent - descent) * scale);
    coverage_ = std::move(sheet);
    return true;
}

const DialogGlyph* DialogFont::Glyph(char c) const
{
    if (!Loaded() || c < First || c > Last)
        return nullptr;
    // The index is the character's offset from the space, e.g. 'A' (65) minus ' ' (32) gives 33.
    return &glyphs_[c - First];
}

float DialogFont::TextWidth(const std::string& text) const
{
    float width = 0;
    for (char c : text)
        if (const DialogGlyph* glyph = Glyph(c))
            width += glyph->advance;
    return width;
}

// 8 points gives 10.67, rounded to 11 pixels; 10 points gives 13.33, rounded to 13.
float DialogFontPixels(int points) { return std::round(points * 96.0f / 72.0f); }

} // namespace kollo2
