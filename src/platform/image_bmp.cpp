// Windows bitmaps: the core and the info headers (and their later versions),
// 1, 4 and 8 bits a pixel through a palette, 16 and 32 bits through masks,
// 24 bits; no compression but bit fields.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/little_endian_reader.h"
#include "platform/image_channel_mask.h"
#include "platform/image_formats.h"

namespace kollo2 {

namespace {
constexpr size_t FileHeaderBytes = 14;
constexpr uint32_t CoreHeaderBytes = 12;
constexpr uint32_t PlainRgb = 0;
constexpr uint32_t BitFields = 3;
constexpr size_t MasksAt = 54; // after a 40-byte header, or inside a longer one

struct BmpHeader {
    size_t pixelOffset = 0;
    uint32_t headerBytes = 0;
    int64_t width = 0;
    int64_t height = 0;
    bool topRowFirst = false;
    uint16_t bitsPerPixel = 0;
    uint32_t compression = PlainRgb;
    uint32_t coloursUsed = 0;
    std::array<uint32_t, 4> masks{}; // red, green, blue, alpha
};

bool KnownHeaderSize(uint32_t bytes)
{
    return bytes == CoreHeaderBytes || bytes == 40 || bytes == 56 || bytes == 108 || bytes == 124;
}

bool ReadHeader(LittleEndianReader& in, BmpHeader& h)
{
    if (in.U8() != 'B' || in.U8() != 'M')
        return false;
    in.Skip(8); // the file size and two reserved words, often wrong in the wild
    h.pixelOffset = in.U32();
    h.headerBytes = in.U32();
    if (!KnownHeaderSize(h.headerBytes))
        return false;
    int64_t signedHeight = 0;
    if (h.headerBytes == CoreHeaderBytes) {
        // The core header stores unsigned 16-bit sizes, so such a file can never be top-down.
        h.width = in.U16();
        signedHeight = in.U16();
    } else {
        h.width = in.I32();
        signedHeight = in.I32();
    }
    if (in.U16() != 1) // planes
        return false;
    h.bitsPerPixel = in.U16();
    if (h.headerBytes != CoreHeaderBytes) {
        h.compression = in.U32();
        in.Skip(12); // image size and resolution
        h.coloursUsed = in.U32();
    }
    // A negative height marks rows stored top first; for example -4 gives 4 rows with topRowFirst
    // set.
    h.topRowFirst = signedHeight < 0;
    h.height = std::abs(signedHeight);

    if (h.compression == BitFields) {
        in.Seek(MasksAt);
        // Only headers of 56 bytes or more carry an alpha mask; shorter ones leave alpha at 0, so
        // the image is read as opaque.
        h.masks = {in.U32(), in.U32(), in.U32(), h.headerBytes >= 56 ? in.U32() : 0};
    } else if (h.bitsPerPixel == 16) {
        // Without bit fields, 16-bit pixels default to 5 bits a channel with the top bit unused,
        // and 32-bit pixels to a byte a channel with alpha in the top byte.
        h.masks = {0x7C00, 0x03E0, 0x001F, 0};
    } else if (h.bitsPerPixel == 32) {
        h.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    }
    // Reads are not checked one at a time; a header cut short fails here through the single
    // Overrun check.
    return !in.Overrun();
}

bool SupportedLayout(const BmpHeader& h)
{
    switch (h.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 24: return h.compression == PlainRgb;
    case 16:
    // The red, green and blue masks must all be non-zero, while the alpha mask may be zero.
    case 32: return (h.compression == PlainRgb || h.compression == BitFields) && h.masks[0] && h.masks[1] && h.masks[2];
    default: return false;
    }
}

using Palette = std::array<std::array<uint8_t, 4>, 256>;

// Indices past the colours the file gives read as black.
bool ReadPalette(std::span<const uint8_t> file, const BmpHeader& h, Palette& palette)
{
    palette.fill({0, 0, 0, 255});
    const size_t entryBytes = h.headerBytes == CoreHeaderBytes ? 3 : 4;
    const size_t start = FileHeaderBytes + h.headerBytes;
    // The room is how many entries fit between the headers and the pixels. A 40-byte header with
    // pixels at 1078 gives (1078 - 54) / 4 = 256.
    const size_t room = h.pixelOffset > start ? (h.pixelOffset - start) / entryBytes : 0;
    // A zero colour count means the full 2^bits entries.
    const size_t declared = h.coloursUsed ? h.coloursUsed : size_t(1) << h.bitsPerPixel;
    const size_t count = std::min({room, declared, palette.size()});
    if (count == 0)
        return false;
    LittleEndianReader in(file);
    in.Seek(start);
    for (size_t i = 0; i < count; ++i) {
        std::span<const uint8_t> entry = in.Take(entryBytes);
        if (entry.empty())
            return false;
        // Entries are stored blue first; any fourth byte is ignored and the colour is made opaque.
        palette[i] = {entry[2], entry[1], entry[0], 255};
    }
    return true;
}

void DecodeRow(std::span<const uint8_t> row, const BmpHeader& h, const Palette& palette,
               const std::array<ChannelMask, 4>& channels, uint8_t* out)
{
    const int bits = h.bitsPerPixel;
    for (int64_t x = 0; x < h.width; ++x, out += 4) {
        if (bits <= 8) {
            const size_t bit = size_t(x) * size_t(bits);
            // Indices are packed most significant bits first. At 4 bits, x = 3 is bit 12, so it
            // reads byte 1 with shift 0, which is the low nibble.
            const int index = (row[bit / 8] >> (8 - bits - int(bit % 8))) & ((1 << bits) - 1);
            std::copy(palette[size_t(index)].begin(), palette[size_t(index)].end(), out);
        } else if (bits == 24) {
            const uint8_t* p = &row[size_t(x) * 3];
            out[0] = p[2];
            out[1] = p[1];
            out[2] = p[0];
            out[3] = 255;
        } else {
            const size_t bytes = size_t(bits / 8);
            uint32_t pixel = 0;
            for (size_t i = 0; i < bytes; ++i)
                pixel |= uint32_t(row[size_t(x) * bytes + i]) << (8 * i);
            for (size_t c = 0; c < 3; ++c)
                out[c] = channels[c].Of(pixel);
            out[3] = channels[3].Empty() ? 255 : channels[3].Of(pixel);
        }
    }
}

// A 32-bit picture whose alpha bytes are all 0 was written without alpha.
bool KeepAlpha(Image& image)
{
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 0)
            return true;
    }
    // All alpha bytes were zero, so every pixel is set opaque and the caller is told there is no
    // alpha.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return false;
}
} // namespace

bool DecodeBmp(std::span<const uint8_t> file, Image& image, bool& hasAlpha)
{
    LittleEndianReader in(file);
    BmpHeader h;
    if (!ReadHeader(in, h) || !SupportedLayout(h) || !WithinImageLimit(h.width, h.height))
        return false;
    // The pixel data may not start inside the headers, which also keeps the palette's room
    // calculation non-negative.
    if (h.pixelOffset < FileHeaderBytes + h.headerBytes)
        return false;
    // Rows are padded to whole 4-byte words; 3 pixels at 24 bits is (72 + 31) / 32 * 4 = 12 bytes.
    const size_t rowBytes = (size_t(h.width) * h.bitsPerPixel + 31) / 32 * 4;
    // Dividing the bytes that remain by rowBytes, instead of multiplying rowBytes by the height,
    // checks that every row fits without overflowing.
    if (h.pixelOffset > file.size() || (file.size() - h.pixelOffset) / rowBytes < size_t(h.height))
        return false;
    Palette palette;
    if (h.bitsPerPixel <= 8 && !ReadPalette(file, h, palette))
        return false;
    const std::array<ChannelMask, 4> channels{ChannelMask(h.masks[0]), ChannelMask(h.masks[1]),
                                              ChannelMask(h.masks[2]), ChannelMask(h.masks[3])};

    image.width = int(h.width);
    image.height = int(h.height);
    image.rgba.resize(size_t(h.width) * size_t(h.height) * 4);
    for (int64_t y = 0; y < h.height; ++y) {
        // Bottom-up files store the last picture row first, so those rows are written from the
        // bottom of the image upwards.
        const int64_t target = h.topRowFirst ? y : h.height - 1 - y;
        DecodeRow(file.subspan(h.pixelOffset + size_t(y) * rowBytes, rowBytes), h, palette, channels,
                  &image.rgba[size_t(target) * size_t(h.width) * 4]);
    }
    // KeepAlpha is called only for 16- and 32-bit pixels with an alpha mask. It reports whether
    // any alpha byte is non-zero, and when none is it also makes every pixel opaque.
    hasAlpha = h.bitsPerPixel >= 16 && !channels[3].Empty() && KeepAlpha(image);
    return true;
}

} // namespace kollo2
