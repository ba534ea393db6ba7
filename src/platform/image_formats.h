#pragma once
// The decoders behind DecodeImageBytes, one a format. Each fills image (top
// row first, RGBA) and hasAlpha, or returns false; each checks the picture's
// size against MaxImageSide, and the bytes the file holds against that size,
// before it allocates for the pixels.
#include <cstdint>
#include <span>

#include "platform/device.h"

namespace kollo2 {

bool DecodeBmp(std::span<const uint8_t> file, Image& image, bool& hasAlpha);
bool DecodeTga(std::span<const uint8_t> file, Image& image, bool& hasAlpha);
bool DecodeJpeg(std::span<const uint8_t> file, Image& image, bool& hasAlpha);
bool DecodePng(std::span<const uint8_t> file, Image& image, bool& hasAlpha);

// Both sides at least 1 and at most MaxImageSide.
bool WithinImageLimit(int64_t width, int64_t height);

} // namespace kollo2
