// JPEG and PNG pictures: good files decode, damaged and hostile ones are
// refused whole rather than shown with made-up pixels.
#include <gtest/gtest.h>

#include <cstdio> // jpeglib.h needs FILE declared first
#include <cstdlib>

#include <jpeglib.h>
#include <zlib.h>

#include "picture_bytes.h"
#include "platform/image_decode.h"
#include "platform/image_encode.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// An 8 by 8 JPEG whose pixels all decode to opaque grey 0x80, as the first test checks.
const std::string kJpeg = FIXTURES_DIR "/render/grey_8x8.jpg";

struct BadCase {
    const char* name;
    Bytes file;
};

// Returns the offset of the first 0xFF byte followed by marker. When there is none it records a
// test failure and returns 0, so the caller goes on editing the file's start.
size_t FindMarker(const Bytes& jpeg, uint8_t marker)
{
    for (size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == marker)
            return i;
    }
    ADD_FAILURE() << "no marker " << int(marker);
    return 0;
}

// A table of 257 codes (two of 15 bits, 255 of 16) for AC table 3, which no
// component uses: the picture itself would still decode.
Bytes WithOversizedHuffmanTable(Bytes jpeg)
{
    // A define-Huffman-table segment. Its length 0x0114 = 276 counts the 2 length bytes, 1 class
    // and id byte (0x13, AC table 3), 16 counts and 257 symbols. The counts are fourteen zeros,
    // then 2 and 255, for the 15- and 16-bit codes.
    Bytes table{0xFF, 0xC4, 0x01, 0x14, 0x13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 255};
    for (int symbol = 0; symbol < 257; ++symbol)
        table.push_back(uint8_t(symbol));
    // Inserted before the first start-of-scan marker, so the decoder reads it along with the other
    // tables.
    jpeg.insert(jpeg.begin() + ptrdiff_t(FindMarker(jpeg, 0xDA)), table.begin(), table.end());
    return jpeg;
}

Bytes CutAfterScanHeader(Bytes jpeg)
{
    const size_t scan = FindMarker(jpeg, 0xDA);
    // The segment length is big-endian and counts its own two bytes, so marker plus segment take 2
    // + length bytes; the resize keeps two bytes of coded data after them.
    const size_t scanHeader = 2 + (size_t(jpeg[scan + 2]) << 8 | jpeg[scan + 3]);
    jpeg.resize(scan + scanHeader + 2);
    return jpeg;
}

Bytes WithFrameSize(Bytes jpeg, uint16_t width, uint16_t height)
{
    // In the baseline frame header the marker and length take 4 bytes and the precision 1, so
    // height sits at offsets 5 and 6 and width at 7 and 8, both big-endian.
    const size_t frame = FindMarker(jpeg, 0xC0);
    jpeg[frame + 5] = uint8_t(height >> 8);
    jpeg[frame + 6] = uint8_t(height);
    jpeg[frame + 7] = uint8_t(width >> 8);
    jpeg[frame + 8] = uint8_t(width);
    return jpeg;
}

// An 8 by 8 grey progressive JPEG: a DC scan, then each of the 63 AC
// coefficients in a scan of its own, at full precision or (refined) in two
// scans, a first one dropping the lowest bit and its refinement.
Bytes ProgressiveJpeg(bool refined)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* stored = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &stored, &size);
    info.image_width = info.image_height = 8;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    // Each scan entry gives one component (component 0), the spectral start and end, and the
    // successive approximation high and low bits. The first entry is the DC scan. Unrefined this
    // gives 1 + 63 = 64 scans. Refined it gives 1 + 63 + 63 = 127, the first AC pass at low bit 1
    // and the second refining it with high bit 1.
    std::vector<jpeg_scan_info> scans{{1, {0}, 0, 0, 0, 0}};
    for (int ah : refined ? std::vector<int>{0, 1} : std::vector<int>{0}) {
        for (int k = 1; k < 64; ++k)
            scans.push_back({1, {0}, k, k, ah, refined && ah == 0 ? 1 : 0});
    }
    info.scan_info = scans.data();
    info.num_scans = int(scans.size());
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            row[size_t(x)] = uint8_t(x * 30 + y * 5);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes jpeg(stored, stored + size);
    // jpeg_mem_dest allocated the output with malloc, so it is freed once copied into Bytes.
    std::free(stored);
    return jpeg;
}

size_t FindChunk(const Bytes& png, const char* type)
{
    // Chunks start after the 8-byte signature. Each has 4 length bytes, 4 type bytes, the data and
    // a 4-byte CRC, hence the step of 12 + length.
    for (size_t at = 8; at + 8 <= png.size();) {
        const size_t length = size_t(png[at]) << 24 | size_t(png[at + 1]) << 16 | size_t(png[at + 2]) << 8 | png[at + 3];
        if (std::equal(type, type + 4, png.begin() + ptrdiff_t(at + 4)))
            return at;
        at += 12 + length;
    }
    ADD_FAILURE() << "no chunk " << type;
    return 0;
}

// The header of a PNG made to claim another size, with its check sum mended
// so that only the size is wrong.
Bytes WithHeaderSize(Bytes png, uint32_t width, uint32_t height)
{
    const size_t header = FindChunk(png, "IHDR");
    for (int i = 0; i < 4; ++i) {
        png[header + 8 + size_t(i)] = uint8_t(width >> (24 - 8 * i));
        png[header + 12 + size_t(i)] = uint8_t(height >> (24 - 8 * i));
    }
    // The CRC covers the 4 type bytes and the 13 header data bytes, and is stored right after them
    // at offset 21.
    const uint32_t sum = uint32_t(crc32(0, png.data() + header + 4, 4 + 13));
    for (int i = 0; i < 4; ++i)
        png[header + 21 + size_t(i)] = uint8_t(sum >> (24 - 8 * i));
    return png;
}

// Writes a PNG with the project's encoder and reads its bytes back; every call overwrites the same
// file in the folder.
Bytes PngBytes(const TempFolder& folder, int width, int height, int channels, const Bytes& pixels)
{
    const auto path = folder / "picture.png";
    EXPECT_TRUE(WritePng(path.string(), width, height, channels, pixels.data()));
    return ReadBytes(path);
}

void ExpectRefused(const BadCase& c)
{
    SCOPED_TRACE(c.name);
    Image image;
    image.width = 5;
    // Width is preset to 5 so the check proves that a refusal resets it.
    EXPECT_FALSE(DecodeImageBytes(c.file.data(), c.file.size(), image));
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.rgba.empty());
}
} // namespace

TEST(ImageDecodeJpeg, ReadsAGreyPictureOpaque)
{
    const Bytes jpeg = ReadBytes(kJpeg);
    Image image;
    bool alpha = true;
    ASSERT_TRUE(DecodeImageBytes(jpeg.data(), jpeg.size(), image, &alpha));
    EXPECT_FALSE(alpha);
    ASSERT_EQ(image.rgba.size(), 8u * 8u * 4u);
    // Every pixel must equal the first, opaque grey 0x80.
    const Bytes first(image.rgba.begin(), image.rgba.begin() + 4);
    EXPECT_EQ(first, RgbaPixels({0x808080FF}));
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        EXPECT_EQ(Bytes(image.rgba.begin() + ptrdiff_t(i), image.rgba.begin() + ptrdiff_t(i) + 4), first) << i / 4;
}

TEST(ImageDecodeJpeg, RefusesCorruptCutAndOversizedFiles)
{
    const Bytes jpeg = ReadBytes(kJpeg);
    ASSERT_FALSE(jpeg.empty());
    // Each damaged file is the good fixture with one change, so only that change can cause the
    // refusal.
    for (const BadCase& c : {BadCase{"a Huffman table of 257 codes", WithOversizedHuffmanTable(jpeg)},
                             BadCase{"cut after its scan header", CutAfterScanHeader(jpeg)},
                             BadCase{"claiming 16384 by 16384", WithFrameSize(jpeg, 16384, 16384)},
                             BadCase{"wider than the limit", WithFrameSize(jpeg, MaxImageSide + 1, 8)},
                             BadCase{"signature only", Bytes{0xFF, 0xD8, 0xFF}}})
        ExpectRefused(c);
}

// A progressive scan passes over the whole picture however little data it
// holds, so a few thousand of them keep the decoder busy for minutes.
TEST(ImageDecodeJpeg, ReadsA64ScanPictureAndRefusesOneOf127Scans)
{
    // 64 scans must decode and 127 must be refused, so the decoder's scan limit lies between the
    // two.
    const Bytes fine = ProgressiveJpeg(false);
    Image image;
    EXPECT_TRUE(DecodeImageBytes(fine.data(), fine.size(), image));
    EXPECT_EQ(image.width, 8);

    const Bytes many = ProgressiveJpeg(true);
    ExpectRefused({"127 scans", many});
}

TEST(ImageDecodePng, ReadsColourGreyAndAlpha)
{
    TempFolder folder;
    struct Case { const char* name; int channels; Bytes stored; Bytes rgba; bool alpha; };
    // Stored channels expand to RGBA. Grey is copied to all three colours, and alpha stays opaque
    // and unreported unless the file has an alpha channel.
    for (const Case& c : {Case{"rgba", 4, {1, 2, 3, 4, 5, 6, 7, 8}, RgbaPixels({0x01020304, 0x05060708}), true},
                          Case{"rgb", 3, {1, 2, 3, 4, 5, 6}, RgbaPixels({0x010203FF, 0x040506FF}), false},
                          Case{"grey", 1, {0x10, 0xF0}, RgbaPixels({0x101010FF, 0xF0F0F0FF}), false}}) {
        SCOPED_TRACE(c.name);
        const Bytes png = PngBytes(folder, 2, 1, c.channels, c.stored);
        Image image;
        bool alpha = !c.alpha;
        ASSERT_TRUE(DecodeImageBytes(png.data(), png.size(), image, &alpha));
        EXPECT_EQ(image.width, 2);
        EXPECT_EQ(image.height, 1);
        EXPECT_EQ(image.rgba, c.rgba);
        EXPECT_EQ(alpha, c.alpha);
    }
}

TEST(ImageDecodePng, RefusesBadCheckSumsCutStreamsAndOversizedFiles)
{
    TempFolder folder;
    const Bytes png = PngBytes(folder, 4, 4, 4, Bytes(64, 0x5A));
    const size_t data = FindChunk(png, "IDAT");
    Bytes badSum = png;
    // data + 8 is the first byte of IDAT data; flipping a bit of the second leaves the stored CRC
    // wrong.
    badSum[data + 9] ^= 0x01;
    // Keeps the chunk's length, its type and 4 data bytes, cutting off the rest of the compressed
    // stream and the CRC.
    const Bytes cut(png.begin(), png.begin() + ptrdiff_t(data + 12));
    // A real file one pixel wider than MaxImageSide, unlike the header-only edit below, which
    // keeps the 4 by 4 data.
    const Bytes wide = PngBytes(folder, MaxImageSide + 1, 1, 1, Bytes(MaxImageSide + 1, 0));
    for (const BadCase& c : {BadCase{"a data chunk with a bad check sum", badSum}, BadCase{"cut in its data", cut},
                             BadCase{"wider than the limit", wide},
                             BadCase{"claiming 16384 by 16384", WithHeaderSize(png, 16384, 16384)}})
        ExpectRefused(c);
}
