#pragma once
// The game's one font: a texture holding a grid of glyph cells, a fixed map
// from character codes to cells, and relative glyph widths from a text file.
// Every character is one screen-space quad.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/device.h"
#include "render/texture_files.h"

namespace kollo2 {

struct BitmapFont {
    std::string fileName;
    int columns = 0;
    int rows = 0;
    std::shared_ptr<const Texture> texture;
    std::array<uint8_t, 256> glyphMap{};
    std::array<float, 200> widths{}; // fraction of a cell, per glyph
};

enum TextAlignment { AlignLeft = 1, AlignRight = 2, AlignCentre = 3 };

// The glyph map is the same for every font: space to 'y' in order, 'z' at 95,
// the four signs after 'z', the German letters (code page 1252) at 96..102,
// '?' (31) for everything else.
std::array<uint8_t, 256> GlyphMap();

// Loads folder/name as the glyph texture (a missing file leaves none; files,
// when given, shares it) and builds the glyph map.
void LoadFont(BitmapFont& font, const std::string& name, int columns, int rows, Device& device,
              const std::string& folder = "textures", TextureFiles* files = nullptr);
// Reads widths until the end of the file or the first item that is not a
// number; a missing file leaves the table as it was.
void LoadGlyphWidths(BitmapFont& font, const std::string& path);
void ReleaseFont(BitmapFont& font);

float TextWidth(const BitmapFont& font, const std::string& text, float glyphWidth);

// How a line of text is drawn: glyph size in pixels, colour (red, green,
// blue, alpha, each 0..255), the blend factors, and, for DrawStringAligned
// only, the alignment and the offset of a shadow (0: none).
struct TextStyle {
    float glyphWidth = 0.0f, glyphHeight = 0.0f;
    float red = 255.0f, green = 255.0f, blue = 255.0f, alpha = 255.0f;
    Blend sourceBlend = Blend::SrcAlpha;
    Blend destinationBlend = Blend::InvSrcAlpha;
    int alignment = AlignLeft;
    float shadowOffset = 0.0f;
};

// (x, y) is the top-left pixel of the first character.
void DrawString(const BitmapFont& font, const std::string& text, float x, float y, const TextStyle& style,
                Device& device);

// x is the left edge, right edge or centre by the style's alignment (other
// values draw nothing); a non-zero shadow offset first draws a dark magenta
// copy that far right and down.
void DrawStringAligned(const BitmapFont& font, const std::string& text, float x, float y, const TextStyle& style,
                       Device& device);

} // namespace kollo2
