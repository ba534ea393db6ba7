#pragma once
// BMP and TGA files built field by field, so that a test shows in a few lines
// exactly which header a decoder is given, good or hostile.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kollo2 {

using Bytes = std::vector<uint8_t>;

struct BmpFields {
    uint32_t headerSize = 40; // 12 (core), 40, 108 or 124
    int32_t width = 2;
    int32_t height = 2; // negative: the top row is stored first
    uint16_t bitsPerPixel = 24;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    // Red, green, blue (and alpha): after a 40-byte header, inside a larger one.
    std::vector<uint32_t> masks{};
    std::vector<uint32_t> palette{}; // 0xRRGGBB each
    Bytes pixels{}; // the rows as stored, padding included
    std::optional<uint32_t> pixelOffset{}; // default: right after the palette
};
Bytes BmpBytes(const BmpFields& fields);

struct TgaFields {
    uint8_t imageType = 2;
    uint16_t width = 2;
    uint16_t height = 2;
    uint8_t bitsPerPixel = 32;
    uint8_t descriptor = 0x20; // bit 5: the top row is stored first
    std::string id{};
    uint16_t mapFirst = 0;
    uint16_t mapLength = 0; // a colour map is present when not 0
    uint8_t mapEntryBits = 0;
    Bytes map{};
    Bytes pixels{};
};
Bytes TgaBytes(const TgaFields& fields);

// Decoded pixels in the order the decoders give them, from 0xRRGGBBAA values.
Bytes RgbaPixels(std::initializer_list<uint32_t> pixels);

} // namespace kollo2
