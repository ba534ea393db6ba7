/*
 * Loads the font texture and the glyph widths, then draws text as one textured screen quad per
 * character. The fixed glyph map turns each character into a grid cell. The widths table gives
 * each cell's share of the glyph width and drives both TextWidth and the pen in DrawString, so
 * measuring and drawing agree. DrawStringAligned shifts x by the measured width and can draw a
 * shadow copy before the text itself.
 */
#include "render/bitmap_font.h"

#include <sstream>

#include "platform/data_file.h"
#include "render/screen_color.h"
#include "render/texture_files.h"

namespace kollo2 {

namespace {
constexpr uint8_t kUnknownGlyph = 31; // the cell of '?'

// Goes through unsigned char so that codes 128..255 index the map rather than a negative position.
uint8_t GlyphOf(const BitmapFont& font, char c) { return font.glyphMap[static_cast<unsigned char>(c)]; }
} // namespace

std::array<uint8_t, 256> GlyphMap()
{
    std::array<uint8_t, 256> map;
    map.fill(kUnknownGlyph);
    // Codes 32..121 take cells 0..89 in order.
    for (int code = 32; code <= 121; ++code)
        map[code] = static_cast<uint8_t>(code - 32);
    map['z'] = 95; // cell 90 is left out of the sheet's order
    map['{'] = 91;
    map['|'] = 92;
    map['}'] = 93;
    map['~'] = 94;
    // Every map value is at most 102, so any character stays within the 200 widths.
    map[228] = 96;  // a umlaut
    map[246] = 97;  // o umlaut
    map[252] = 98;  // u umlaut
    map[223] = 99;  // sharp s
    map[196] = 100; // A umlaut
    map[214] = 101; // O umlaut
    map[220] = 102; // U umlaut
    return map;
}

void LoadFont(BitmapFont& font, const std::string& name, int columns, int rows, Device& device,
              const std::string& folder, TextureFiles* files)
{
    font.fileName = name;
    // The old texture is released before the new one loads.
    font.texture.reset();
    font.texture = LoadTexture(device, files, folder + "/" + name, 0, TextureFormat::A8R8G8B8);
    font.columns = columns;
    font.rows = rows;
    font.glyphMap = GlyphMap();
}

void LoadGlyphWidths(BitmapFont& font, const std::string& path)
{
    std::string text, reason;
    ReadDataText(path, text, reason); // a missing table leaves the widths as they were
    // Numbers may be separated by any whitespace.
    std::istringstream in(text);
    float width;
    // The table has room for 200 glyphs; further numbers are ignored.
    for (size_t k = 0; k < font.widths.size() && in >> width; ++k)
        font.widths[k] = width;
}

void ReleaseFont(BitmapFont& font) { font.texture.reset(); }

float TextWidth(const BitmapFont& font, const std::string& text, float glyphWidth)
{
    float width = 0.0f;
    // Each character adds its relative width times the glyph width in pixels.
    for (char c : text)
        width += glyphWidth * font.widths[GlyphOf(font, c)];
    return width;
}

void DrawString(const BitmapFont& font, const std::string& text, float x, float y, const TextStyle& style,
                Device& device)
{
    // Text is drawn over everything: no depth test or depth writes, no lighting or fog. Texture
    // colour and alpha are modulated by the vertex colour and blended with the style's factors.
    device.SetState(RenderState::ZEnable, false);
    device.SetState(RenderState::ZWriteEnable, false);
    device.SetState(RenderState::Lighting, false);
    device.SetState(RenderState::FogEnable, false);
    device.SetState(RenderState::AlphaBlendEnable, true);
    device.SetStage0(TextureStageState::MipFilter, TextureFilter::Point);
    device.SetStage0(TextureStageState::MinFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::MagFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
    device.SetStage0(TextureStageState::AlphaArg1, TextureArg::Texture);
    device.SetStage0(TextureStageState::ColorOp, TextureOp::Modulate);
    device.SetStage0(TextureStageState::AlphaOp, TextureOp::Modulate);
    device.SetState(RenderState::SrcBlend, style.sourceBlend);
    device.SetState(RenderState::DestBlend, style.destinationBlend);
    device.SetTexture(0, font.texture.get());

    const PackedColor color = TruncatedColor(style.red, style.green, style.blue, style.alpha);
    // A font that was never loaded has no grid to cut cells from.
    if (font.columns > 0 && font.rows > 0) {
        const float columns = static_cast<float>(font.columns);
        const float rows = static_cast<float>(font.rows);
        float pen = 0.0f;
        for (char c : text) {
            const int glyph = GlyphOf(font, c);
            const float w = font.widths[glyph];
            // Cells are laid out row by row. For example, glyph 33 in a 16-column grid sits in
            // column 1 of row 2, with u running from 1/16 to (1 + width)/16.
            const float uL = static_cast<float>(glyph % font.columns) / columns;
            const float uR = uL + w / columns;
            const int row = glyph / font.columns;
            // The top 6 % of each cell is left out.
            const float vT = (static_cast<float>(row) + 0.06f) / rows;
            const float vB = static_cast<float>(row + 1) / rows;
            // The quad is the glyph's relative width times the style's glyph width.
            const float left = x + pen, right = left + style.glyphWidth * w;
            const float top = y, bottom = y + style.glyphHeight;
            // Corners are in strip order: bottom-left, top-left, bottom-right, top-right, all at
            // the same z.
            const ScreenVertex quad[4] = {
                {left, bottom, -2.0f, 1.0f, color, uL, vB},
                {left, top, -2.0f, 1.0f, color, uL, vT},
                {right, bottom, -2.0f, 1.0f, color, uR, vB},
                {right, top, -2.0f, 1.0f, color, uR, vT},
            };
            device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad);
            // The pen moves by the drawn width, matching TextWidth.
            pen += style.glyphWidth * w;
        }
    }
    // Only depth testing and depth writes are switched back on. Every other state stays as set
    // above.
    device.SetState(RenderState::ZWriteEnable, true);
    device.SetState(RenderState::ZEnable, true);
}

void DrawStringAligned(const BitmapFont& font, const std::string& text, float x, float y, const TextStyle& style,
                       Device& device)
{
    switch (style.alignment) {
    case AlignLeft: break;
    // Right alignment puts the text's end at x, and centring puts its middle there.
    case AlignRight: x -= TextWidth(font, text, style.glyphWidth); break;
    case AlignCentre: x -= TextWidth(font, text, style.glyphWidth) / 2.0f; break;
    default: return;
    }
    if (style.shadowOffset != 0.0f) {
        // The shadow keeps the style's alpha, size and blend factors. Only its colour changes.
        TextStyle shadow = style;
        shadow.red = 100.0f;
        shadow.green = 0.0f;
        shadow.blue = 100.0f;
        DrawString(font, text, x + style.shadowOffset, y + style.shadowOffset, shadow, device);
    }
    DrawString(font, text, x, y, style, device);
}

} // namespace kollo2
