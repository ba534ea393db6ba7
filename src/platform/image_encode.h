#pragma once
#include <cstdint>
#include <string>

#include "platform/device.h"

namespace kollo2 {

// Saves pixels (1 to 4 channels, top row first) as a PNG file; false on failure.
bool WritePng(const std::string& path, int width, int height, int channels, const uint8_t* pixels);
inline bool WritePng(const std::string& path, const Image& image)
{
    return WritePng(path, image.width, image.height, 4, image.rgba.data());
}

} // namespace kollo2
