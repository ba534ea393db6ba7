#pragma once
// Reads the game's picture files (BMP, JPEG, TGA) into RGBA pixels.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device.h"

namespace kollo2 {

// False when the file is missing or is not a picture we can decode; the image
// is left empty then. fileHasAlpha (optional) tells whether the file carried an
// alpha channel of its own (pixels without one come out opaque).
bool DecodeImage(const std::string& path, Image& image, bool* fileHasAlpha = nullptr);
bool DecodeImageBytes(const uint8_t* bytes, size_t size, Image& image, bool* fileHasAlpha = nullptr);

} // namespace kollo2
