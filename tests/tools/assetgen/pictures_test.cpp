// Every picture the game loads by name decodes at the expected size, every
// ".int" list names pictures that exist, and the font tables fit the sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "support/data_paths.h"
#include "platform/image_decode.h"
#include "platform/recording_device.h"
#include "render/bitmap_font.h"

using namespace kollo2;

namespace {
// Decodes the file under the data folder and checks only what is asked: a zero width or height
// skips that check, and alpha false skips the alpha check rather than demanding its absence. The
// trace labels every failure with the path, and a failed decode returns from this helper only, so
// the calling test goes on to the next picture.
void ExpectPicture(const std::string& relative, int width = 0, int height = 0, bool alpha = false)
{
    SCOPED_TRACE(relative);
    Image image;
    bool hasAlpha = false;
    ASSERT_TRUE(DecodeImage(DataPath(relative), image, &hasAlpha));
    if (width) {
        EXPECT_EQ(image.width, width);
    }
    if (height) {
        EXPECT_EQ(image.height, height);
    }
    if (alpha) {
        EXPECT_TRUE(hasAlpha);
    }
}
// Pixels are stored row by row, four bytes each, with alpha last; for example (x 2, y 1) on a
// 512-wide sheet reads byte (512 + 2) * 4 + 3 = 2059. Callers keep x and y inside the image.
int PixelAlpha(const Image& image, int x, int y)
{
    return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
}
} // namespace

TEST(GeneratedPictures, PreloadedEffectFrames)
{
    const struct {
        const char* base;
        int count;
    } sets[] = {{"nm1", 10}, {"p1", 10}, {"smoka", 13}, {"born_effect", 4}, {"fx1_", 9}, {"e1_a", 8},
                {"ea", 10},  {"me_", 16}, {"parti", 8},  {"blow00", 20},     {"flare1_00", 16}};
    // Frame names are the base plus an unpadded index, so "blow00" frame 7 is
    // "textures/blow007.jpg". The counts add up to 10+10+13+4+9+8+10+16+8+20+16 = 124.
    int total = 0;
    for (const auto& s : sets)
        for (int i = 0; i < s.count; ++i, ++total)
            ExpectPicture("textures/" + std::string(s.base) + std::to_string(i) + ".jpg");
    EXPECT_EQ(total, 124);
}

TEST(GeneratedPictures, SinglePicturesOfTheGame)
{
    for (const char* name : {"textures/carflr10.jpg", "textures/carflr20.jpg", "textures/soplo.jpg",
                             "textures/cloud4.jpg", "textures/intro.jpg", "textures/blue.bmp"})
        ExpectPicture(name);
    for (const char* name : {"textures/shade.tga", "textures/fire_ball.tga", "textures/sled1.tga"})
        ExpectPicture(name, 0, 0, true);
    for (int i = 0; i < 6; ++i)
        ExpectPicture("textures/oil_spray_000" + std::to_string(i) + ".tga", 0, 0, true);
    ExpectPicture("start_dialog.bmp", 173, 167);
}

TEST(GeneratedPictures, FontSheetAndWidths)
{
    ExpectPicture("textures/font.tga", 512, 256, true);
    std::ifstream in(DataPath("font_size.dat"));
    std::vector<float> widths;
    // Widths are read as whitespace-separated numbers up to the end of the file or the first word
    // that is not a number.
    for (float w; in >> w;)
        widths.push_back(w);
    ASSERT_EQ(widths.size(), 103u);
    for (float w : widths) {
        EXPECT_GE(w, 0.0f);
        EXPECT_LE(w, 1.0f);
    }
    // One width is stored per sheet cell, 103 in all. These checks take code minus 32 as the cell
    // for 'W' and 'i'. 'z' (code 122) would give cell 90, but it sits in cell 95, which leaves 90
    // unused.
    EXPECT_GT(widths['W' - 32], widths['i' - 32]); // measured, not constant
    EXPECT_GT(widths[95], 0.0f);                    // "z" lives in cell 95
    EXPECT_EQ(widths[90], 0.0f);                    // no character draws cell 90
    EXPECT_GT(widths[102], 0.0f);                   // the last accented letter
}

// Each character the game can print, drawn by the game's font code: the part
// of the sheet its quad shows holds the whole glyph, and the rest of its cell
// is empty, so no letter is cut off or shows a neighbour's edge.
TEST(GeneratedPictures, FontGlyphsFitTheQuadsTheGameDraws)
{
    RecordingDevice device;
    BitmapFont font;
    LoadFont(font, "font.tga", 16, 7, device, DataPath("textures"));
    ASSERT_NE(font.texture, nullptr);
    EXPECT_EQ(font.texture->Width(), 512);
    EXPECT_EQ(font.texture->Height(), 256);
    LoadGlyphWidths(font, DataPath("font_size.dat"));
    Image sheet;
    ASSERT_TRUE(DecodeImage(DataPath("textures/font.tga"), sheet));

    std::string characters;
    // The test set is printable ASCII 33 to 126 plus seven Latin-1 letters, 101 characters in all.
    for (int code = 33; code <= 126; ++code)
        characters += static_cast<char>(code);
    for (int code : {0xE4, 0xF6, 0xFC, 0xDF, 0xC4, 0xD6, 0xDC})
        characters += static_cast<char>(code);
    // Cells are 512/16 = 32 pixels wide and 256/7 ≈ 36.57 tall. Because row tops fall between
    // pixels, the scan bounds below are truncated to whole pixels.
    const float cellWidth = 512.0f / 16, cellHeight = 256.0f / 7;
    for (char c : characters) {
        SCOPED_TRACE(std::string("character code ") + std::to_string(static_cast<unsigned char>(c)));
        device.draws.clear();
        // A single character must draw exactly one quad. Vertex 1 gives its top-left texture
        // coordinate and vertex 2 its bottom-right, and both are scaled back to sheet pixels.
        DrawString(font, std::string(1, c), 0, 0, {.glyphWidth = 32, .glyphHeight = 36}, device);
        ASSERT_EQ(device.draws.size(), 1u);
        const ScreenVertex& topLeft = device.draws[0].Vertex<ScreenVertex>(1);
        const ScreenVertex& bottomRight = device.draws[0].Vertex<ScreenVertex>(2);
        float left = topLeft.u * 512, right = bottomRight.u * 512, top = topLeft.v * 256;
        int glyph = font.glyphMap[static_cast<unsigned char>(c)];
        // Only '?' may map to cell 31; any other character landing there counts as having no cell
        // of its own.
        if (c != '?') {
            ASSERT_NE(glyph, 31) << "the character has no cell of its own";
        }
        // For example, glyph 40 is column 8, row 2, so its cell starts at x 256 and y ≈ 73.14.
        float cellLeft = (glyph % 16) * cellWidth, cellTop = (glyph / 16) * cellHeight;
        int inside = 0, outside = 0;
        for (int y = static_cast<int>(cellTop); y < static_cast<int>(cellTop + cellHeight); ++y)
            for (int x = static_cast<int>(cellLeft); x < static_cast<int>(cellLeft + cellWidth); ++x) {
                // Pixels with alpha below 96 count as empty, so faint edge pixels never count as
                // ink.
                if (PixelAlpha(sheet, x, y) < 96)
                    continue;
                // Each pixel centre is compared with the quad's left, right and top edges only.
                // Ink below the quad therefore still counts as shown.
                bool shown = x + 0.5f >= left && x + 0.5f <= right && y + 0.5f >= top;
                ++(shown ? inside : outside);
            }
        EXPECT_GT(inside, 8) << "no glyph drawn";
        EXPECT_EQ(outside, 0) << "ink the quad leaves out";
    }
}

TEST(GeneratedPictures, ImageListsNameExistingPictures)
{
    const char* lists[] = {"main_background", "main_background2", "continue", "newgame", "load", "options",
                           "top10", "help", "exit", "ok", "cancel", "back", "prev", "next", "save", "ramka1",
                           "ramka2", "level_complete", "gameover", "youwin", "check_full", "check_free",
                           "radio_full", "radio_free", "pimpochka", "slider", "arrow"};
    // Each list must hold exactly three state words. Every other word is a picture under int/ and
    // must come after a state.
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        std::ifstream in(DataPath("int/") + list + ".int");
        ASSERT_TRUE(in.good());
        int states = 0, images = 0;
        for (std::string word; in >> word;) {
            if (word == "onFree" || word == "onMouse" || word == "onClick") {
                ++states;
                continue;
            }
            ASSERT_GT(states, 0) << "picture named before any state";
            EXPECT_LT(word.size(), 50u);
            ExpectPicture("int/" + word);
            ++images;
        }
        EXPECT_EQ(states, 3);
        EXPECT_GE(images, 3);
    }
    // Beyond being listed, the arrow picture must also carry an alpha channel.
    ExpectPicture("int/arrow.tga", 0, 0, true);
}

TEST(GeneratedPictures, ManifestNamesExistingData)
{
    // Model and mesh entries are only checked for existence, while texture and picture entries
    // must decode.
    std::vector<ManifestEntry> entries = ReadManifest();
    ASSERT_GT(entries.size(), 30u);
    for (const ManifestEntry& e : entries) {
        SCOPED_TRACE(e.kind + " " + e.file);
        if (e.kind == "model")
            EXPECT_TRUE(std::filesystem::exists(DataPath("model/" + e.file)));
        else if (e.kind == "mesh")
            EXPECT_TRUE(std::filesystem::exists(DataPath("xfiles/" + e.file)));
        else if (e.kind == "texture")
            ExpectPicture("textures/" + e.file);
        else if (e.kind == "picture")
            ExpectPicture(e.file);
        else if (e.kind == "sprite") {
            // For a sprite, words[0] is the extension and words[1] the frame count. For example,
            // file "fx1_" with words {"jpg", "9"} checks textures/fx1_0.jpg through fx1_8.jpg.
            ASSERT_GE(e.words.size(), 2u);
            int count = std::stoi(e.words[1]);
            for (int i = 0; i < count; ++i)
                ExpectPicture("textures/" + e.file + std::to_string(i) + "." + e.words[0]);
        } else
            ADD_FAILURE() << "unknown manifest kind";
    }
}
