/*
 * Tests HalveImage on small gray images built by Gray, checking each result's width, height and
 * bytes against expected gray values. A second test uses a two-texel image whose channels differ,
 * to show that each channel is averaged on its own.
 */
#include <gtest/gtest.h>

#include "platform/mip_chain.h"

using namespace kollo2;

namespace {
// One channel value per texel (all four channels alike), rows top first.
Image Gray(int width, int height, std::vector<uint8_t> values)
{
    Image image;
    image.width = width;
    image.height = height;
    // Each value fills all four bytes of its texel, so rgba ends up four times as long as values.
    for (uint8_t v : values)
        image.rgba.insert(image.rgba.end(), {v, v, v, v});
    return image;
}

struct HalveCase {
    const char* what;
    Image above;
    int width, height;
    std::vector<uint8_t> expected;
};

TEST(HalveImage, AveragesEachTwoByTwoBlockRounded)
{
    // For example, the first case averages 0, 10, 20, 30 to 15 and 100, 200, 50, 51 (401 / 4) to
    // 100. In the last case, 200 and 255 give 227.5, which rounds to 228.
    const HalveCase cases[] = {
        {"4 x 2 into 2 x 1", Gray(4, 2, {0, 10, 100, 200, 20, 30, 50, 51}), 2, 1, {15, 100}},
        {"halves round to nearest", Gray(2, 2, {0, 0, 1, 1}), 1, 1, {1}},
        {"odd width reads the last column twice", Gray(3, 2, {0, 40, 200, 0, 40, 100}), 1, 1, {20}},
        {"a row of 2 x 1 keeps its one row", Gray(2, 1, {10, 31}), 1, 1, {21}},
        {"1 x 1 stays 1 x 1", Gray(1, 1, {77}), 1, 1, {77}},
        {"a column of 1 x 4", Gray(1, 4, {0, 100, 200, 255}), 1, 2, {50, 228}},
    };
    for (const HalveCase& c : cases) {
        Image half = HalveImage(c.above);
        EXPECT_EQ(half.width, c.width) << c.what;
        EXPECT_EQ(half.height, c.height) << c.what;
        EXPECT_EQ(half.rgba, Gray(c.width, c.height, c.expected).rgba) << c.what;
    }
}

TEST(HalveImage, KeepsTheChannelsApart)
{
    Image image;
    image.width = 2;
    image.height = 1;
    image.rgba = {255, 0, 10, 255, 0, 255, 30, 0};
    Image half = HalveImage(image);
    // Red 255 and 0 average to 127.5, which rounds to 128; blue 10 and 30 give 20.
    EXPECT_EQ(half.rgba, (std::vector<uint8_t>{128, 128, 20, 128}));
}
} // namespace
