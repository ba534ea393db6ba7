// Top-down pictures of the forty levels in the screenshot folder, for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "level_loader.h"
#include "level_picture.h"


namespace {
TEST(LevelPictures, ShowEveryCellInItsColour)
{
    const LevelFacts level = LoadLevel(DATA_DIR, 37).facts;
    const std::vector<std::uint8_t> pixels = DrawLevelPicture(level);
    ASSERT_EQ(pixels.size(), std::size_t(kPictureSize) * kPictureSize * 3);
    for (int row = 0; row < kGridSize; ++row)
        for (int col = 0; col < kGridSize; ++col) {
            // Samples the pixel 4 right and 4 down from each cell's top-left corner, so each cell
            // is checked by one point inside it rather than on its first row or column of pixels.
            const int x = col * kPicturePixelsPerCell + 4, y = row * kPicturePixelsPerCell + 4;
            // Pixels are stored row by row at 3 bytes each, so the byte offset of (x, y) is (y *
            // width + x) * 3.
            const std::uint8_t* p = &pixels[std::size_t(y * kPictureSize + x) * 3];
            ASSERT_EQ((Rgb{p[0], p[1], p[2]}), CellColour(level, level.codes[row][col])) << "row " << row << " column " << col;
        }
}

TEST(LevelPictures, KindsOfCellLookDifferent)
{
    const LevelFacts level = LoadLevel(DATA_DIR, 1).facts;
    const int codes[] = {0, 1, 2, 4, 99, 101, 104, 201, 301, 501, 502, 503, 504, 507, 508, 509, 510};
    for (int a : codes)
        for (int b : codes) {
            // Taking only a < b compares each unordered pair once and never compares a code with
            // itself.
            if (a < b) {
                EXPECT_NE(CellColour(level, a), CellColour(level, b)) << a << " and " << b;
            }
        }
}

TEST(LevelPictures, AreWrittenForAllForty)
{
    const std::filesystem::path folder = std::filesystem::path(SCREENSHOT_DIR) / "levels";
    // Creating the folder is harmless when it already exists, so repeated runs overwrite the same
    // files.
    std::filesystem::create_directories(folder);
    for (int n = 1; n <= 40; ++n) {
        const std::string path = (folder / ("map" + std::to_string(n) + ".png")).string();
        ASSERT_TRUE(WriteLevelPicture(LoadLevel(DATA_DIR, n).facts, path)) << path;
        std::ifstream png(path, std::ios::binary);
        char signature[8] = {};
        png.read(signature, 8);
        // A PNG file starts with one non-text byte followed by the letters PNG, so bytes 1 to 3
        // are compared.
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << path;
    }
}
} // namespace
