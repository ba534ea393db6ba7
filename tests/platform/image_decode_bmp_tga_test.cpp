// BMP and TGA pictures: the variants the decoder reads, and the damaged or
// hostile headers it refuses before it allocates anything for them.
#include <gtest/gtest.h>

#include "picture_bytes.h"
#include "platform/image_decode.h"

using namespace kollo2;

namespace {
// A file that must decode: its expected size, its pixels as RGBA bytes top row first, and whether
// the decoder must report alpha.
struct GoodCase {
    const char* name;
    Bytes file;
    int width, height;
    Bytes rgba;
    bool alpha;
};

struct BadCase {
    const char* name;
    Bytes file;
};

// Concatenates unit the given number of times; builds both the pixel data and the expected output
// at the width limit.
Bytes Repeated(Bytes unit, size_t times)
{
    Bytes all;
    for (size_t i = 0; i < times; ++i)
        all.insert(all.end(), unit.begin(), unit.end());
    return all;
}

// Worked values for the packed cases. In the 16-bit case, 0x0200 holds 16 in the middle five bits,
// and 16*255/31 scales to 132 (0x84). The 4-bit byte 0x10 gives indices 1 and 0, high nibble
// first, and the 1-bit byte 0xA0 gives 1, 0, 1, high bit first. The version 4 masks read the
// little-endian word 0x11223344 as red 0x11, green 0x22, blue 0x33 and alpha 0x44.
std::vector<GoodCase> GoodBmps()
{
    // Stored bottom row first: blue, green; then red, white; each row padded to 8 bytes.
    const Bytes rows24{0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    // Rows come out top row first: the positive height reads rows24 bottom up as red and white
    // over blue and green, while height -2 keeps the stored order. 32-bit pixels are stored blue,
    // green, red, alpha, and alpha is reported only when some alpha byte is nonzero. An 8-bit
    // index past the palette gives opaque black.
    return {
        {"bmp 24-bit, bottom row first", BmpBytes({.pixels = rows24}), 2, 2,
         RgbaPixels({0xFF0000FF, 0xFFFFFFFF, 0x0000FFFF, 0x00FF00FF}), false},
        {"bmp 24-bit, top row first", BmpBytes({.height = -2, .pixels = rows24}), 2, 2,
         RgbaPixels({0x0000FFFF, 0x00FF00FF, 0xFF0000FF, 0xFFFFFFFF}), false},
        {"bmp 32-bit with alpha",
         BmpBytes({.height = 1, .bitsPerPixel = 32, .pixels = {0, 0, 0xFF, 0x80, 0xFF, 0, 0, 0}}),
         2, 1, RgbaPixels({0xFF000080, 0x0000FF00}), true},
        {"bmp 32-bit whose alpha bytes are all 0 is opaque",
         BmpBytes({.height = 1, .bitsPerPixel = 32, .pixels = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0}}), 2, 1,
         RgbaPixels({0xFF0000FF, 0x0000FFFF}), false},
        {"bmp 8-bit; an index past the palette is black",
         BmpBytes({.width = 3, .height = 1, .bitsPerPixel = 8, .palette = {0x112233, 0x445566}, .pixels = {1, 0, 7, 0}}),
         3, 1, RgbaPixels({0x445566FF, 0x112233FF, 0x000000FF}), false},
        {"bmp 4-bit",
         BmpBytes({.width = 3, .height = 1, .bitsPerPixel = 4, .palette = {0xFF0000, 0x00FF00}, .pixels = {0x10, 0x10, 0, 0}}),
         3, 1, RgbaPixels({0x00FF00FF, 0xFF0000FF, 0x00FF00FF}), false},
        {"bmp 1-bit",
         BmpBytes({.width = 3, .height = 1, .bitsPerPixel = 1, .palette = {0x000000, 0xFFFFFF}, .pixels = {0xA0, 0, 0, 0}}),
         3, 1, RgbaPixels({0xFFFFFFFF, 0x000000FF, 0xFFFFFFFF}), false},
        {"bmp 16-bit, five bits a colour",
         BmpBytes({.height = 1, .bitsPerPixel = 16, .pixels = {0x00, 0x7C, 0x00, 0x02}}),
         2, 1, RgbaPixels({0xFF0000FF, 0x008400FF}), false},
        {"bmp 16-bit with masks 5-6-5",
         BmpBytes({.height = 1, .bitsPerPixel = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
                   .pixels = {0x00, 0xF8, 0x1F, 0x00}}),
         2, 1, RgbaPixels({0xFF0000FF, 0x0000FFFF}), false},
        {"bmp version 4 header, 32-bit with an alpha mask",
         BmpBytes({.headerSize = 108, .width = 1, .height = 1, .bitsPerPixel = 32, .compression = 3,
                   .masks = {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}, .pixels = {0x44, 0x33, 0x22, 0x11}}),
         1, 1, RgbaPixels({0x11223344}), true},
        {"bmp core header, 8-bit with three-byte palette entries",
         BmpBytes({.headerSize = 12, .height = 1, .bitsPerPixel = 8, .palette = {0x0A0B0C, 0x0D0E0F}, .pixels = {1, 0, 0, 0}}),
         2, 1, RgbaPixels({0x0D0E0FFF, 0x0A0B0CFF}), false},
    };
}

// In the 32-bit case, pixels are stored blue, green, red, alpha with descriptor 0x08. In the
// colour-mapped case the map starts at entry 1, so index 1 picks the first stored entry 0x112233
// and index 2 the second; index 0 falls before the map and also takes the first entry.
std::vector<GoodCase> GoodTgas()
{
    // In the run-length case, 0x83 is a run of 4 red pixels that fills the first stored row and
    // one pixel of the next, and 0x01 is a raw packet of 2 pixels, blue then green. The last case
    // is exactly MaxImageSide wide and must still decode.
    return {
        {"tga 32-bit, bottom row first",
         TgaBytes({.descriptor = 0x08, .pixels = {0, 0, 0xFF, 0x10, 0xFF, 0, 0, 0x20, 0, 0xFF, 0, 0x30, 1, 2, 3, 0x40}}), 2,
         2, RgbaPixels({0x00FF0030, 0x03020140, 0xFF000010, 0x0000FF20}), true},
        {"tga 24-bit with an id field",
         TgaBytes({.height = 1, .bitsPerPixel = 24, .id = "abc", .pixels = {1, 2, 3, 4, 5, 6}}),
         2, 1, RgbaPixels({0x030201FF, 0x060504FF}), false},
        {"tga 8-bit grey", TgaBytes({.imageType = 3, .height = 1, .bitsPerPixel = 8, .pixels = {0x00, 0x80}}), 2, 1,
         RgbaPixels({0x000000FF, 0x808080FF}), false},
        {"tga 16-bit grey with alpha",
         TgaBytes({.imageType = 3, .width = 1, .height = 1, .bitsPerPixel = 16, .pixels = {0x40, 0x80}}),
         1, 1, RgbaPixels({0x40404080}), true},
        {"tga 16-bit colour", TgaBytes({.height = 1, .bitsPerPixel = 16, .pixels = {0x00, 0x7C, 0x00, 0x02}}), 2, 1,
         RgbaPixels({0xFF0000FF, 0x008400FF}), false},
        {"tga colour-mapped from entry 1; an index off the map takes the first entry",
         TgaBytes({.imageType = 1, .width = 3, .height = 1, .bitsPerPixel = 8, .mapFirst = 1, .mapLength = 2,
                   .mapEntryBits = 24, .map = {0x33, 0x22, 0x11, 0x66, 0x55, 0x44}, .pixels = {2, 1, 0}}),
         3, 1, RgbaPixels({0x445566FF, 0x112233FF, 0x112233FF}), false},
        {"tga run-length packets that cross a row",
         TgaBytes({.imageType = 10, .width = 3, .height = 2,
                   .pixels = Bytes{0x83, 0, 0, 0xFF, 0xFF, 0x01, 0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF}}),
         3, 2, RgbaPixels({0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0x0000FFFF, 0x00FF00FF}), true},
        {"tga at the size limit",
         TgaBytes({.width = MaxImageSide, .height = 1, .pixels = Repeated({0, 0, 0xFF, 0xFF}, MaxImageSide)}),
         MaxImageSide, 1, Repeated(RgbaPixels({0xFF0000FF}), MaxImageSide), true},
    };
}

// Each file must be refused. The faults are size claims far larger than the bytes behind them,
// sides one past MaxImageSide, pixel data cut short, and sizes of zero or of -2^31, which has no
// positive int32 counterpart. The rest use bit depths, compressions, masks, header sizes or image
// types the decoder does not read.
std::vector<BadCase> HostileFiles()
{
    const Bytes rows24{0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    // The 4096 by 4096 run-length header is followed by a single packet, far short of its rows,
    // and the 16384 headers carry no pixel bytes at all.
    return {
        {"tga header claiming 16384 by 16384", TgaBytes({.width = 16384, .height = 16384})},
        {"bmp header claiming 16384 by 16384", BmpBytes({.width = 16384, .height = 16384})},
        {"bmp cut in its last row", BmpBytes({.pixels = Bytes(rows24.begin(), rows24.end() - 4)})},
        {"tga cut in its pixels", TgaBytes({.pixels = Bytes(15, 0x7F)})},
        {"tga run-length stream cut short",
         TgaBytes({.imageType = 10, .width = 3, .height = 2, .pixels = {0x83, 0, 0, 0xFF, 0xFF}})},
        {"tga run-length header claiming 4096 by 4096",
         TgaBytes({.imageType = 10, .width = 4096, .height = 4096, .pixels = {0xFF, 0, 0, 0xFF, 0xFF}})},
        {"tga wider than the limit",
         TgaBytes({.width = MaxImageSide + 1, .height = 1, .pixels = Repeated({0, 0, 0xFF, 0xFF}, MaxImageSide + 1)})},
        {"bmp taller than the limit",
         BmpBytes({.width = 1, .height = MaxImageSide + 1, .pixels = Bytes(4 * size_t(MaxImageSide + 1), 0x7F)})},
        {"bmp 8-bit without a palette", BmpBytes({.height = 1, .bitsPerPixel = 8, .pixels = {0, 0, 0, 0}})},
        {"bmp whose pixels start inside its header", BmpBytes({.pixels = rows24, .pixelOffset = 20})},
        {"bmp run-length compressed",
         BmpBytes({.height = 1, .bitsPerPixel = 8, .compression = 1, .palette = {0}, .pixels = {2, 0, 0, 1}})},
        {"bmp 24-bit with masks", BmpBytes({.compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}, .pixels = rows24})},
        {"bmp 16-bit with a zero mask",
         BmpBytes({.height = 1, .bitsPerPixel = 16, .compression = 3, .masks = {0xF800, 0, 0x1F}, .pixels = {0, 0, 0, 0}})},
        {"bmp height of -2^31", BmpBytes({.height = INT32_MIN, .pixels = rows24})},
        {"bmp of 0 columns", BmpBytes({.width = 0, .pixels = rows24})},
        {"bmp with an unknown header size", BmpBytes({.headerSize = 20, .pixels = rows24})},
        {"bmp of 2 bits a pixel",
         BmpBytes({.height = 1, .bitsPerPixel = 2, .palette = {0, 0, 0, 0}, .pixels = {0, 0, 0, 0}})},
        {"tga of 0 rows", TgaBytes({.height = 0})},
        {"tga colour-mapped without a map",
         TgaBytes({.imageType = 1, .height = 1, .bitsPerPixel = 8, .pixels = {0, 0}})},
        {"tga of 12 bits a pixel", TgaBytes({.height = 1, .bitsPerPixel = 12, .pixels = {0, 0, 0}})},
        {"tga grey of 24 bits a pixel",
         TgaBytes({.imageType = 3, .height = 1, .bitsPerPixel = 24, .pixels = Bytes(6, 0)})},
        {"tga of an unknown image type", TgaBytes({.imageType = 4, .height = 1, .pixels = Bytes(8, 0)})},
        {"header only, cut", Bytes{'B', 'M', 0x40, 0, 0, 0}},
        {"empty", Bytes{}},
    };
}

// Decodes one good case and compares its size, pixels and alpha flag.
void ExpectDecodes(const GoodCase& c)
{
    SCOPED_TRACE(c.name);
    Image image;
    // Alpha starts at the opposite of the expected answer, so the check fails unless the decoder
    // writes it.
    bool alpha = !c.alpha;
    ASSERT_TRUE(DecodeImageBytes(c.file.data(), c.file.size(), image, &alpha));
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.rgba, c.rgba);
    EXPECT_EQ(alpha, c.alpha);
}
} // namespace

TEST(ImageDecodeBmp, ReadsEveryVariantTopRowFirst)
{
    for (const GoodCase& c : GoodBmps())
        ExpectDecodes(c);
}

TEST(ImageDecodeTga, ReadsEveryVariantTopRowFirst)
{
    for (const GoodCase& c : GoodTgas())
        ExpectDecodes(c);
}

TEST(ImageDecodeBmpTga, RefusesHostileAndCutFilesLeavingAnEmptyImage)
{
    for (const BadCase& c : HostileFiles()) {
        SCOPED_TRACE(c.name);
        Image image;
        // The image is filled before the call, so the checks below prove that a refusal clears
        // width, height and pixels rather than leaving them.
        image.width = 5;
        image.rgba.assign(4, 1);
        EXPECT_FALSE(DecodeImageBytes(c.file.data(), c.file.size(), image));
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 0);
        EXPECT_TRUE(image.rgba.empty());
    }
}
