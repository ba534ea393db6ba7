#pragma once
// Reads picture files (BMP, JPEG, PNG, TGA) into RGBA pixels, top row first.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device.h"

namespace kollo2 {

// The widest and tallest picture read. The game's own largest pictures are
// 1024 by 768 (the loading screen and the menu backgrounds); four times that
// side leaves room for finer pictures a player puts in, while a picture a
// hostile header makes up stays below 64 MB of pixels.
inline constexpr int MaxImageSide = 4096;

// False when the file is missing, is not a picture we can decode, is larger
// than MaxImageSide either way, or is damaged: cut short, or with a check sum
// or a table that is wrong. The image is left empty then. fileHasAlpha
// (optional) tells whether the file carried an alpha channel of its own
// (pixels without one come out opaque).
bool DecodeImage(const std::string& path, Image& image, bool* fileHasAlpha = nullptr);
bool DecodeImageBytes(const uint8_t* bytes, size_t size, Image& image, bool* fileHasAlpha = nullptr);

} // namespace kollo2
