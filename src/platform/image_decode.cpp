#include "platform/image_decode.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

// Only the formats the game's data uses: fewer decoders, less to go wrong on a
// hostile file.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// Refuse absurd dimensions before allocating for them.
#define STBI_MAX_DIMENSIONS 16384
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace kollo2 {

bool DecodeImageBytes(const uint8_t* bytes, size_t size, Image& image, bool* fileHasAlpha)
{
    image = Image{};
    if (size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels)
        return false;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    if (fileHasAlpha)
        *fileHasAlpha = channels == 2 || channels == 4;
    return true;
}

bool DecodeImage(const std::string& path, Image& image, bool* fileHasAlpha)
{
    image = Image{};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImageBytes(bytes.data(), bytes.size(), image, fileHasAlpha);
}

} // namespace kollo2
