// PNG through libpng's simplified reading interface: every colour type and
// depth comes out as 8-bit RGBA, and a bad check sum or a cut stream is an
// error, not a picture.
#include <png.h>

#include "platform/image_formats.h"

namespace kollo2 {

namespace {
// Frees what libpng holds for the picture on every way out (freeing twice is safe).
struct PngReading {
    png_image png{};
    PngReading() { png.version = PNG_IMAGE_VERSION; }
    ~PngReading() { png_image_free(&png); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;
};
} // namespace

bool DecodePng(std::span<const uint8_t> file, Image& image, bool& hasAlpha)
{
    PngReading reading;
    png_image& png = reading.png;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()) || !WithinImageLimit(png.width, png.height))
        return false;
    hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    image.width = int(png.width);
    image.height = int(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    return png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) != 0;
}

} // namespace kollo2
