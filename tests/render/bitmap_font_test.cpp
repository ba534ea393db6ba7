/*
 * Tests the bitmap font against a recording device that keeps every call, draw and render state.
 * Most tests load a test texture of 16 by 7 glyph cells from the render fixtures, set glyph widths
 * by hand, draw a string, then read back the recorded vertices, texture coordinates and states.
 * Others cover the table from character codes to cells, text width and alignment, reading widths
 * from a file, and drawing with no texture loaded.
 */
#include "render/bitmap_font.h"

#include <gtest/gtest.h>

#include "platform/recording_device.h"
#include "support/expected_states.h"

using namespace kollo2;

namespace {
const std::string kRender = FIXTURES_DIR "/render";
// Only the glyph size is set; every other style field keeps its default.
constexpr TextStyle White20x30{.glyphWidth = 20, .glyphHeight = 30};

// Widths are fractions of the glyph width: with 20-pixel glyphs 'A' is 10 pixels wide and 'b' 8.
BitmapFont TestFont(RecordingDevice& device)
{
    BitmapFont font;
    LoadFont(font, "alpha_2x2.tga", 16, 7, device, kRender);
    font.widths[33] = 0.5f; // 'A'
    font.widths[66] = 0.4f; // 'b'
    return font;
}

// Style for the alignment tests: 20 by 30 glyphs at y 50, alpha 200, blue 0 and a shadow offset of
// 1.
void Draw(const BitmapFont& font, RecordingDevice& device, const std::string& text, int alignment, float x = 100)
{
    const TextStyle style{
        .glyphWidth = 20, .glyphHeight = 30, .blue = 0, .alpha = 200, .alignment = alignment, .shadowOffset = 1};
    DrawStringAligned(font, text, x, 50, style, device);
}

// Finds the cell from vertex 1, the top-left corner: u times columns, rounded, gives the column,
// and v times rows, truncated, gives the row.
int CellOf(const RecordedDraw& draw, const BitmapFont& font)
{
    const ScreenVertex& topLeft = draw.Vertex<ScreenVertex>(1);
    int column = static_cast<int>(topLeft.u * font.columns + 0.5f);
    int row = static_cast<int>(topLeft.v * font.rows); // 6 % below the row's top
    return row * font.columns + column;
}
} // namespace

TEST(BitmapFont, GlyphMapSendsEachCodeToItsCell)
{
    auto map = GlyphMap();
    struct Case { int code; int glyph; };
    // Printable codes map to code minus 32 ('y', 121, to 89), except 'z', which goes to cell 95;
    // some codes above 127 get cells from 96 up, and codes with no glyph share cell 31, the cell
    // of '?'.
    for (const Case& c : {Case{' ', 0}, Case{'?', 31}, Case{'A', 33}, Case{'y', 89}, Case{'z', 95}, Case{'{', 91},
                          Case{'~', 94}, Case{228, 96}, Case{223, 99}, Case{220, 102}, Case{128, 31}, Case{7, 31},
                          Case{127, 31}, Case{255, 31}}) {
        EXPECT_EQ(map[c.code], c.glyph) << c.code;
    }
    // No code reaches cell 90, the cell 'z' would have by position.
    for (int code = 0; code < 256; ++code)
        EXPECT_NE(map[code], 90) << code;
}

TEST(BitmapFont, CentredTextStartsHalfItsWidthLeftWithAShadowBelowRight)
{
    RecordingDevice device;
    BitmapFont font = TestFont(device);
    // Width sums each glyph's fraction times 20: 0.5 * 20 + 0.4 * 20 = 18.
    EXPECT_FLOAT_EQ(TextWidth(font, "Ab", 20), 18.0f);
    Draw(font, device, "Ab", AlignCentre);
    ASSERT_EQ(device.draws.size(), 4u); // shadow then text, two glyphs each
    const ScreenVertex& shadow = device.draws[0].Vertex<ScreenVertex>(1);
    const ScreenVertex& text = device.draws[2].Vertex<ScreenVertex>(1);
    // Centred text starts at 100 - 18 / 2 = 91, and its shadow is one pixel right and down.
    EXPECT_FLOAT_EQ(text.x, 91.0f);
    EXPECT_FLOAT_EQ(text.y, 50.0f);
    EXPECT_FLOAT_EQ(shadow.x, 92.0f);
    EXPECT_FLOAT_EQ(shadow.y, 51.0f);
    EXPECT_EQ(shadow.color, MakeColor(200, 100, 0, 100));
    EXPECT_EQ(text.color, MakeColor(200, 255, 255, 0));
    // 'b' follows 'A' after 10 pixels and is 8 wide.
    EXPECT_FLOAT_EQ(device.draws[3].Vertex<ScreenVertex>(0).x, 101.0f);
    EXPECT_FLOAT_EQ(device.draws[3].Vertex<ScreenVertex>(3).x, 109.0f);
    // Right alignment starts a full width left, at 100 - 18 = 82; each Draw adds four draws, so
    // this call's first text glyph is draw 6.
    Draw(font, device, "Ab", AlignRight);
    EXPECT_FLOAT_EQ(device.draws[6].Vertex<ScreenVertex>(1).x, 82.0f);
    // Left alignment starts at x itself; this call's first text glyph is draw 10.
    Draw(font, device, "Ab", AlignLeft);
    EXPECT_FLOAT_EQ(device.draws[10].Vertex<ScreenVertex>(1).x, 100.0f);
}

TEST(BitmapFont, QuadCoversTheGlyphWidthAndSkipsTheTopOfItsCell)
{
    RecordingDevice device;
    BitmapFont font = TestFont(device);
    DrawString(font, "A", 10, 20, White20x30, device);
    ASSERT_EQ(device.draws.size(), 1u);
    const RecordedDraw& draw = device.draws[0];
    EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
    // 'A' is glyph 33: column 1, row 2. Strip: left-bottom, left-top, right-bottom, right-top.
    struct V { float x, y, u, v; };
    // The quad spans 10 to 20 in x, half the 20-pixel glyph, and 20 to 50 in y; u runs from column
    // 1 to 1.5, and v starts 0.06 of a row below the top of row 2.
    const V expected[4] = {{10, 50, 1 / 16.0f, 3 / 7.0f}, {10, 20, 1 / 16.0f, 2.06f / 7},
                           {20, 50, 1.5f / 16, 3 / 7.0f}, {20, 20, 1.5f / 16, 2.06f / 7}};
    for (int i = 0; i < 4; ++i) {
        const ScreenVertex& v = draw.Vertex<ScreenVertex>(i);
        EXPECT_FLOAT_EQ(v.x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(v.y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(v.u, expected[i].u) << i;
        EXPECT_FLOAT_EQ(v.v, expected[i].v) << i;
        EXPECT_EQ(v.z, -2.0f);
    }
    EXPECT_NE(draw.state.texture, nullptr);
    EXPECT_EQ(draw.state.texture, font.texture.get());
    // States recorded with the draw: depth test off, blending on, point mip filtering and
    // modulated colour.
    ExpectStates(draw.state, {{RenderState::ZEnable, false},
                              {RenderState::AlphaBlendEnable, true},
                              {TextureStageState::MipFilter, TextureFilter::Point},
                              {TextureStageState::ColorOp, TextureOp::Modulate}});
    // The device's current state after the call has depth testing and depth writes on, and
    // blending still on.
    ExpectStates(device.state, {{RenderState::ZEnable, true},
                                {RenderState::ZWriteEnable, true},
                                {RenderState::AlphaBlendEnable, true}});
}

TEST(BitmapFont, ZAndUnmappedCodesDrawTheirCells)
{
    RecordingDevice device;
    BitmapFont font = TestFont(device);
    font.widths.fill(0.5f);
    // The explicit length 4 keeps "\x01" and the high byte; 'z' lands on cell 95, while '?', 128
    // and 1 all land on 31.
    DrawString(font, std::string("z?\x80\x01", 4), 0, 0, White20x30, device);
    ASSERT_EQ(device.draws.size(), 4u);
    EXPECT_EQ(CellOf(device.draws[0], font), 95);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(CellOf(device.draws[i], font), 31) << i;
}

TEST(BitmapFont, AnUnknownAlignmentDrawsNothingAndEmptyTextOnlySetsStates)
{
    RecordingDevice device;
    BitmapFont font = TestFont(device);
    // Clears what loading the font recorded, so the empty checks below see only the drawing.
    device.Reset();
    // Alignment 4 matches none of the known ones, and nothing at all is recorded, not even a state
    // change.
    Draw(font, device, "Ab", 4);
    EXPECT_TRUE(device.calls.empty());
    // Empty text still applies its style's states, here a destination blend of One, but draws
    // nothing.
    DrawString(font, "", 0, 0, {.glyphWidth = 20, .glyphHeight = 30, .destinationBlend = Blend::One}, device);
    EXPECT_TRUE(device.draws.empty());
    EXPECT_EQ(device.state.Get(RenderState::DestBlend), uint32_t(Blend::One));
}

TEST(BitmapFont, WidthsAreReadUntilTheFirstItemThatIsNotANumber)
{
    RecordingDevice device;
    BitmapFont font;
    // Set beforehand, to show that entry 4 is left alone once reading stops.
    font.widths[4] = 0.125f;
    LoadGlyphWidths(font, kRender + "/font_widths.txt");
    EXPECT_EQ(font.widths[0], 0.3f);
    EXPECT_EQ(font.widths[2], 0.5f);
    EXPECT_EQ(font.widths[3], 0.75f);
    EXPECT_EQ(font.widths[4], 0.125f); // after "oops": unchanged
    // A missing file leaves the widths already read in place.
    LoadGlyphWidths(font, kRender + "/no_such_widths.txt");
    EXPECT_EQ(font.widths[0], 0.3f);
}

TEST(BitmapFont, AMissingTextureDrawsPlainQuadsAndReleaseDropsTheTexture)
{
    RecordingDevice device;
    BitmapFont font;
    // A texture that fails to load leaves texture null, yet drawing still goes ahead without one.
    LoadFont(font, "no_such_font.tga", 16, 7, device, kRender);
    EXPECT_EQ(font.texture, nullptr);
    font.widths[33] = 0.5f;
    DrawString(font, "A", 0, 0, White20x30, device);
    ASSERT_EQ(device.draws.size(), 1u);
    EXPECT_EQ(device.draws[0].state.texture, nullptr);
    // A real font is loaded first, so ReleaseFont is seen to clear a texture that was set.
    font = TestFont(device);
    ASSERT_NE(font.texture, nullptr);
    ReleaseFont(font);
    EXPECT_EQ(font.texture, nullptr);
}
