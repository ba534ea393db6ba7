// Truevision TGA: colour-mapped, true-colour and grey pictures, plain or
// run-length encoded, 8 to 32 bits a pixel.
#include <algorithm>
#include <array>
#include <vector>

#include "core/little_endian_reader.h"
#include "platform/image_channel_mask.h"
#include "platform/image_formats.h"

namespace kollo2 {

namespace {
// These are image types with the run-length bit cleared, so the stored types 9, 10 and 11 become
// 1, 2 and 3.
constexpr int ColourMapped = 1, TrueColour = 2, Grey = 3;
constexpr uint8_t RunLengthBit = 8;
// A packet's count is its low seven bits plus one, so 0x7F covers 128 pixels.
constexpr size_t MostPixelsInAPacket = 128;

struct TgaHeader {
    uint8_t idBytes = 0;
    bool hasMap = false;
    int kind = 0;
    bool runLength = false;
    uint16_t mapFirst = 0;
    uint16_t mapLength = 0;
    uint8_t mapEntryBits = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t bitsPerPixel = 0;
    bool topRowFirst = false;
};

// Reads the 18-byte header field by field in file order. It then accepts only a map type of 0 or 1
// and one of the three kinds, and a colour-mapped picture must also have a non-empty map. A read
// past the end is checked once, through Overrun, after all the fields.
bool ReadHeader(LittleEndianReader& in, TgaHeader& h)
{
    h.idBytes = in.U8();
    const uint8_t mapType = in.U8();
    const uint8_t imageType = in.U8();
    h.mapFirst = in.U16();
    h.mapLength = in.U16();
    h.mapEntryBits = in.U8();
    in.Skip(4); // origin
    h.width = in.U16();
    h.height = in.U16();
    h.bitsPerPixel = in.U8();
    // Bit 5 of the descriptor byte marks rows stored top row first; without it the bottom row
    // comes first.
    h.topRowFirst = (in.U8() & 0x20) != 0;
    h.hasMap = mapType == 1;
    h.kind = imageType & ~RunLengthBit;
    h.runLength = (imageType & RunLengthBit) != 0;
    const bool knownKind = h.kind == ColourMapped || h.kind == TrueColour || h.kind == Grey;
    return !in.Overrun() && mapType <= 1 && knownKind && (h.kind != ColourMapped || (h.hasMap && h.mapLength > 0));
}

// The whole bytes that hold the given bits: 15 gives 2 and 24 gives 3.
size_t BytesOf(uint8_t bits) { return (size_t(bits) + 7) / 8; }

using Rgba = std::array<uint8_t, 4>;

// How the stored bytes of one pixel, or of one colour-map entry, become RGBA.
class PixelFormat {
public:
    PixelFormat(uint8_t bits, bool grey) : bits_(bits), grey_(grey) {}

    bool Valid() const
    {
        if (grey_)
            return bits_ == 8 || bits_ == 16;
        return bits_ == 8 || bits_ == 15 || bits_ == 16 || bits_ == 24 || bits_ == 32;
    }
    bool HasAlpha() const { return bits_ == 32 || (grey_ && bits_ == 16); }
    size_t Bytes() const { return BytesOf(bits_); }

    Rgba Of(std::span<const uint8_t> p) const
    {
        if (bits_ == 8) // an 8-bit true-colour picture is grey too
            return {p[0], p[0], p[0], 255};
        // A 16-bit grey pixel stores the grey byte, then alpha.
        if (grey_)
            return {p[0], p[0], p[0], p[1]};
        // Each channel has five bits, with red highest. Pixel 0x7C00 gives red (31 * 255 + 15) /
        // 31 = 255, and pixel 0x0010 gives blue (16 * 255 + 15) / 31 = 132.
        if (bits_ <= 16) { // the top bit, where there is one, is not alpha in practice
            const uint32_t pixel = uint32_t(p[0] | p[1] << 8);
            return {ChannelMask(0x7C00).Of(pixel), ChannelMask(0x03E0).Of(pixel), ChannelMask(0x001F).Of(pixel), 255};
        }
        // Pixels of 24 and 32 bits are stored blue, green, red, then alpha.
        return {p[2], p[1], p[0], bits_ == 32 ? p[3] : uint8_t(255)};
    }

private:
    uint8_t bits_;
    bool grey_;
};

// An index outside the map takes its first entry.
class ColourMap {
public:
    bool Read(LittleEndianReader& in, const TgaHeader& h, const PixelFormat& entryFormat)
    {
        // Entries are read in stored order; a map that is cut short fails before first_ is set.
        entries_.resize(h.mapLength);
        for (Rgba& entry : entries_) {
            std::span<const uint8_t> stored = in.Take(entryFormat.Bytes());
            if (stored.empty())
                return false;
            entry = entryFormat.Of(stored);
        }
        first_ = h.mapFirst;
        return true;
    }

    Rgba At(std::span<const uint8_t> storedIndex) const
    {
        const uint32_t index =
            storedIndex.size() == 1 ? storedIndex[0] : uint32_t(storedIndex[0] | storedIndex[1] << 8);
        // The subtraction is unsigned, so an index below mapFirst wraps to a large value and also
        // takes entries_[0]. With mapFirst 16, index 20 gives entry 4. ReadHeader requires
        // mapLength > 0, so entries_ has at least one entry.
        const uint32_t entry = index - first_;
        return entry < entries_.size() ? entries_[entry] : entries_[0];
    }

private:
    std::vector<Rgba> entries_;
    uint32_t first_ = 0;
};

// Whether the stream can hold the picture at all, checked before allocating:
// a plain picture needs all its pixels; a run-length packet covers at most
// 128 pixels with a byte and one pixel.
bool StreamCanHold(const TgaHeader& h, size_t storedBytes, size_t available)
{
    // A run-length picture of 300 pixels of 3 bytes needs at least 3 packets of 1 + 3 bytes, which
    // is 12 bytes.
    const size_t pixels = size_t(h.width) * h.height;
    if (!h.runLength)
        return pixels * storedBytes <= available;
    return (pixels + MostPixelsInAPacket - 1) / MostPixelsInAPacket * (1 + storedBytes) <= available;
}

class PixelWriter {
public:
    PixelWriter(Image& image, bool topRowFirst) : image_(image), topRowFirst_(topRowFirst) {}

    // Full once next_ reaches width times height, and Put must not be called after that.
    bool Full() const { return next_ == size_t(image_.width) * image_.height; }
    void Put(const Rgba& pixel)
    {
        const size_t row = next_ / size_t(image_.width), column = next_ % size_t(image_.width);
        // A bottom-first file fills from the last row up: in a 4-row picture, stored row 0 lands
        // in row 3.
        const size_t target = topRowFirst_ ? row : size_t(image_.height) - 1 - row;
        std::copy(pixel.begin(), pixel.end(), &image_.rgba[(target * size_t(image_.width) + column) * 4]);
        ++next_;
    }

private:
    Image& image_;
    bool topRowFirst_;
    size_t next_ = 0;
};
} // namespace

bool DecodeTga(std::span<const uint8_t> file, Image& image, bool& hasAlpha)
{
    LittleEndianReader in(file);
    TgaHeader h;
    if (!ReadHeader(in, h) || !WithinImageLimit(h.width, h.height))
        return false;
    const bool mapped = h.kind == ColourMapped;
    // A colour-mapped picture stores indices; its map entries have the format.
    const PixelFormat format =
        mapped ? PixelFormat(h.mapEntryBits, false) : PixelFormat(h.bitsPerPixel, h.kind == Grey);
    // A mapped picture stores indices of 1 or 2 bytes, not map entries.
    const size_t storedBytes = mapped ? BytesOf(h.bitsPerPixel) : format.Bytes();
    if (!format.Valid() || (mapped && h.bitsPerPixel != 8 && h.bitsPerPixel != 16))
        return false;
    in.Skip(h.idBytes);
    ColourMap map;
    if (mapped) {
        if (!map.Read(in, h, format))
            return false;
    } else if (h.hasMap) {
        // A map on a picture that is not colour-mapped is skipped and never used.
        in.Skip(h.mapLength * BytesOf(h.mapEntryBits));
    }
    if (in.Overrun() || !StreamCanHold(h, storedBytes, in.Remaining()))
        return false;

    image.width = h.width;
    image.height = h.height;
    image.rgba.resize(size_t(h.width) * h.height * 4);
    PixelWriter out(image, h.topRowFirst);
    // Reads one stored pixel. It returns false when the stream has run out and leaves pixel
    // unchanged.
    auto next = [&](Rgba& pixel) {
        std::span<const uint8_t> stored = in.Take(storedBytes);
        if (!stored.empty())
            pixel = mapped ? map.At(stored) : format.Of(stored);
        return !stored.empty();
    };
    Rgba pixel{};
    while (!out.Full()) {
        // A plain picture is read as raw packets of one pixel each (packet 0), so the loop below
        // runs once for each pixel.
        const uint8_t packet = h.runLength ? in.U8() : 0;
        const bool repeated = (packet & 0x80) != 0;
        // A run reads its one pixel once and repeats it; a raw packet reads a new pixel for each
        // step.
        if (repeated && !next(pixel))
            return false;
        // A packet that reaches past the last pixel is cut short rather than refused.
        for (size_t i = 0; i <= size_t(packet & 0x7F) && !out.Full(); ++i) {
            if (!repeated && !next(pixel))
                return false;
            out.Put(pixel);
        }
    }
    hasAlpha = format.HasAlpha();
    // Packet bytes are read without a check of their own, so a read past the end shows up here.
    return !in.Overrun();
}

} // namespace kollo2
