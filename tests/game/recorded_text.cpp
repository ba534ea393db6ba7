/*
 * Turns recorded screen quads back into lines of text. Each quad's top-left texture coordinate
 * gives the glyph's cell in the font picture, and the cell number gives a character. Quads that
 * follow on in colour, height and position are joined into one line. HalfWidthFont gives tests a
 * font that needs no picture on disk.
 */
#include "recorded_text.h"

#include <cmath>

namespace kollo2 {

namespace {
// Looks through the printable codes 32 to 126 for the first one the map sends to this glyph, so
// any glyph only reachable from other codes reads back as '?'.
char CharacterOf(int glyph)
{
    std::array<uint8_t, 256> map = GlyphMap();
    for (int code = 32; code < 127; ++code)
        if (map[code] == glyph)
            return static_cast<char>(code);
    return '?';
}
} // namespace

std::vector<RecordedLine> RecordedLines(const RecordingDevice& device, const BitmapFont& font)
{
    std::vector<RecordedLine> lines;
    float right = 0.0f;
    bool continuing = false;
    for (const RecordedDraw& draw : device.draws) {
        // Any other draw ends the run, so text on either side of it starts a new line even if the
        // positions would meet.
        if (draw.format != VertexFormat::Screen || draw.VertexCount() != 4) {
            continuing = false;
            continue;
        }
        const ScreenVertex& bottomLeft = draw.Vertex<ScreenVertex>(0);
        const ScreenVertex& topLeft = draw.Vertex<ScreenVertex>(1);
        const ScreenVertex& topRight = draw.Vertex<ScreenVertex>(3);
        // The column is rounded because u sits on the cell's left edge: with 16 columns, u = 0.25
        // gives column 4, and row 2 would then give glyph 2 * 16 + 4 = 36.
        int column = static_cast<int>(std::lround(topLeft.u * font.columns));
        int row = static_cast<int>(topLeft.v * font.rows); // the top 6 % of the cell is skipped
        char c = CharacterOf(row * font.columns + column);
        // A quad joins the last line only if it has the same colour and top, and starts within
        // 1e-3 of where the previous quad ended.
        bool sameLine = continuing && !lines.empty() && lines.back().color == topLeft.color
                        && lines.back().top == topLeft.y && std::fabs(topLeft.x - right) < 1e-3f;
        if (!sameLine)
            lines.push_back({"", topLeft.x, topLeft.y, bottomLeft.y - topLeft.y, topRight.x - topLeft.x,
                             topLeft.color});
        lines.back().text += c;
        right = topRight.x;
        continuing = true;
    }
    return lines;
}

BitmapFont HalfWidthFont(Device& device)
{
    BitmapFont font;
    LoadFont(font, "no such picture.tga", 16, 7, device, FIXTURES_DIR "/render");
    font.widths.fill(0.5f);
    return font;
}

} // namespace kollo2
