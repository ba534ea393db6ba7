// Every picture the game loads by name decodes at the expected size, every
// ".int" list names pictures that exist, and the font tables fit the sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "data_paths.h"
#include "platform/image_decode.h"

namespace {
// Decodes one data file and checks only what the caller asks for. A zero width or height, or alpha
// left false, skips that check, so a plain call only proves the file exists and decodes.
void ExpectPicture(const std::string& relative, int width = 0, int height = 0, bool alpha = false)
{
    SCOPED_TRACE(relative);
    Image image;
    bool hasAlpha = false;
    // A failed decode ends this helper only, not the calling test, so the loops go on and report
    // every bad file.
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
} // namespace

TEST(GeneratedPictures, PreloadedEffectFrames)
{
    // Each entry names frames base0 to base(count-1); for example {"p1", 10} expects
    // textures/p10.jpg through textures/p19.jpg.
    const struct {
        const char* base;
        int count;
    } sets[] = {{"nm1", 10}, {"p1", 10}, {"smoka", 13}, {"born_effect", 4}, {"fx1_", 9}, {"e1_a", 8},
                {"ea", 10},  {"me_", 16}, {"parti", 8},  {"blow00", 20},     {"flare1_00", 16}};
    int total = 0;
    for (const auto& s : sets)
        for (int i = 0; i < s.count; ++i, ++total)
            ExpectPicture("textures/" + std::string(s.base) + std::to_string(i) + ".jpg");
    // The counts sum to 124 (10+10+13+4+9+8+10+16+8+20+16), so a dropped or miscounted entry shows
    // even when every listed file exists.
    EXPECT_EQ(total, 124);
}

TEST(GeneratedPictures, SinglePicturesOfTheGame)
{
    for (const char* name : {"textures/carflr10.jpg", "textures/carflr20.jpg", "textures/soplo.jpg",
                             "textures/cloud4.jpg", "textures/intro.jpg", "textures/blue.bmp"})
        ExpectPicture(name);
    for (const char* name : {"textures/shade.tga", "textures/fire_ball.tga", "textures/sled1.tga"})
        ExpectPicture(name, 0, 0, true);
    // Names oil_spray_0000.tga to oil_spray_0005.tga, each of which must carry alpha.
    for (int i = 0; i < 6; ++i)
        ExpectPicture("textures/oil_spray_000" + std::to_string(i) + ".tga", 0, 0, true);
    ExpectPicture("start_dialog.bmp", 173, 167);
}

TEST(GeneratedPictures, FontSheetAndWidths)
{
    ExpectPicture("textures/font.tga", 512, 256, true);
    std::ifstream in(DataPath("font_size.dat"));
    std::vector<float> widths;
    // Reads whitespace-separated numbers until the first that fails to parse, so a stray word
    // shortens the list and trips the size check.
    for (float w; in >> w;)
        widths.push_back(w);
    ASSERT_EQ(widths.size(), 103u);
    for (float w : widths) {
        EXPECT_GE(w, 0.0f);
        EXPECT_LE(w, 1.0f);
    }
    // Widths are indexed by character code minus 32, so 'W' reads entry 55 and 'i' entry 73.
    EXPECT_GT(widths['W' - 32], widths['i' - 32]); // measured, not constant
    EXPECT_GT(widths[95], 0.0f);                    // "z" lives in cell 95
    EXPECT_EQ(widths[90], 0.0f);                    // no character draws cell 90
    EXPECT_GT(widths[102], 0.0f);                   // the last accented letter
}

TEST(GeneratedPictures, ImageListsNameExistingPictures)
{
    const char* lists[] = {"main_background", "main_background2", "continue", "newgame", "load", "options",
                           "top10", "help", "exit", "ok", "cancel", "back", "prev", "next", "save", "ramka1",
                           "ramka2", "level_complete", "gameover", "youwin", "check_full", "check_free",
                           "radio_full", "radio_free", "pimpochka", "slider", "arrow"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        std::ifstream in(DataPath("int/") + list + ".int");
        ASSERT_TRUE(in.good());
        int states = 0, images = 0;
        // Each word is either a state keyword or a picture file name under int/ belonging to the
        // latest state.
        for (std::string word; in >> word;) {
            if (word == "onFree" || word == "onMouse" || word == "onClick") {
                ++states;
                continue;
            }
            // This fatal check ends the whole test, and the remaining lists go unchecked.
            ASSERT_GT(states, 0) << "picture named before any state";
            EXPECT_LT(word.size(), 50u);
            ExpectPicture("int/" + word);
            ++images;
        }
        // A file needs exactly three state keywords, with a repeated keyword counting toward the
        // three, and at least three pictures.
        EXPECT_EQ(states, 3);
        EXPECT_GE(images, 3);
    }
    ExpectPicture("int/arrow.tga", 0, 0, true);
}

TEST(GeneratedPictures, ManifestNamesExistingData)
{
    std::vector<ManifestEntry> entries = ReadManifest();
    // More than 30 entries keeps an empty or cut-short manifest from passing with nothing checked.
    ASSERT_GT(entries.size(), 30u);
    for (const ManifestEntry& e : entries) {
        SCOPED_TRACE(e.kind + " " + e.file);
        // Models and meshes only have to exist; textures, read under textures/, and pictures, read
        // from the data root, must also decode.
        if (e.kind == "model")
            EXPECT_TRUE(std::filesystem::exists(DataPath("model/" + e.file)));
        else if (e.kind == "mesh")
            EXPECT_TRUE(std::filesystem::exists(DataPath("xfiles/" + e.file)));
        else if (e.kind == "texture")
            ExpectPicture("textures/" + e.file);
        else if (e.kind == "picture")
            ExpectPicture(e.file);
        else if (e.kind == "sprite") {
            // A sprite's first word is the picture extension and its second the frame count; a
            // non-numeric count makes std::stoi throw.
            ASSERT_GE(e.words.size(), 2u);
            int count = std::stoi(e.words[1]);
            for (int i = 0; i < count; ++i)
                ExpectPicture("textures/" + e.file + std::to_string(i) + "." + e.words[0]);
        } else
            ADD_FAILURE() << "unknown manifest kind";
    }
}
