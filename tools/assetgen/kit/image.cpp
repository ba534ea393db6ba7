/*
 * Paints into a picture of float RGBA pixels and writes it out through stb_image_write. Blend
 * composites with straight-alpha "over", and AddLight adds clamped light without touching alpha.
 * Bytes rounds and clamps each channel to 0..255 only at output. WritePicture picks the writer by
 * extension after making the folder, and each writer throws std::runtime_error when stb reports
 * failure.
 */
#include "kit/image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBIW_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop


Rgba Mix(const Rgba& a, const Rgba& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Scaled(const Rgba& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Picture::Picture(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill)
{
}

void Picture::Blend(int x, int y, const Rgba& colour, float coverage)
{
    if (!Inside(x, y))
        return;
    // Effective opacity of the new layer: coverage 0.5 with colour alpha 255 gives t = 0.5, and
    // the clamp keeps coverage outside 0..1 from over- or undershooting.
    float t = std::clamp(coverage * colour.a / 255.0f, 0.0f, 1.0f);
    Rgba& p = At(x, y);
    // New alpha on the 0..255 scale: t = 0.5 over a pixel with alpha 0 gives 127.5, and over an
    // opaque pixel it gives 255.
    float outAlpha = t * 255.0f + p.a * (1.0f - t);
    // Both layers are fully transparent, so the pixel resets to transparent black and the division
    // below never sees zero.
    if (outAlpha <= 0.0f) {
        p = {0, 0, 0, 0};
        return;
    }
    // Straight-alpha "over": colours weighted by how much each layer shows.
    float wNew = t * 255.0f / outAlpha;
    // With t = 0.5 over alpha 0, wNew is 127.5 / 127.5 = 1, so the invisible old colour does not
    // tint the result; over an opaque pixel wNew is 0.5, an even mix.
    p.r = colour.r * wNew + p.r * (1.0f - wNew);
    p.g = colour.g * wNew + p.g * (1.0f - wNew);
    p.b = colour.b * wNew + p.b * (1.0f - wNew);
    p.a = outAlpha;
}

void Picture::AddLight(int x, int y, const Rgba& colour, float amount)
{
    if (!Inside(x, y))
        return;
    Rgba& p = At(x, y);
    p.r = std::min(255.0f, p.r + colour.r * amount);
    p.g = std::min(255.0f, p.g + colour.g * amount);
    p.b = std::min(255.0f, p.b + colour.b * amount);
}

std::vector<std::uint8_t> Picture::Bytes(int channels) const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * channels);
    // Clamps before rounding, so 255.4 becomes 255 and -3 becomes 0, whatever AddLight or Blend
    // left behind.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    for (const Rgba& p : pixels_) {
        bytes.push_back(byte(p.r));
        bytes.push_back(byte(p.g));
        bytes.push_back(byte(p.b));
        // With three channels alpha is dropped, which is what the JPEG and BMP writers ask for.
        if (channels == 4)
            bytes.push_back(byte(p.a));
    }
    return bytes;
}

namespace {
void Check(int ok, const std::filesystem::path& file)
{
    if (!ok)
        throw std::runtime_error("cannot write " + file.string());
}
} // namespace

void WriteJpeg(const Picture& picture, const std::filesystem::path& file, int quality)
{
    std::vector<std::uint8_t> bytes = picture.Bytes(3);
    Check(stbi_write_jpg(file.c_str(), picture.Width(), picture.Height(), 3, bytes.data(), quality), file);
}

void WriteTga(const Picture& picture, const std::filesystem::path& file)
{
    stbi_write_tga_with_rle = 0; // plain uncompressed TGA: every reader understands it
    std::vector<std::uint8_t> bytes = picture.Bytes(4);
    Check(stbi_write_tga(file.c_str(), picture.Width(), picture.Height(), 4, bytes.data()), file);
}

void WriteBmp(const Picture& picture, const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes = picture.Bytes(3);
    Check(stbi_write_bmp(file.c_str(), picture.Width(), picture.Height(), 3, bytes.data()), file);
}

void WritePng(const Picture& picture, const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes = picture.Bytes(4);
    Check(stbi_write_png(file.c_str(), picture.Width(), picture.Height(), 4, bytes.data(), picture.Width() * 4),
          file);
}

void WritePicture(const Picture& picture, const std::filesystem::path& file)
{
    // Only this entry point creates the folder; callers of the single-format writers, such as the
    // font build, make it themselves.
    std::filesystem::create_directories(file.parent_path());
    std::string ext = file.extension().string();
    if (ext == ".jpg")
        WriteJpeg(picture, file);
    else if (ext == ".tga")
        WriteTga(picture, file);
    else if (ext == ".bmp")
        WriteBmp(picture, file);
    else if (ext == ".png")
        WritePng(picture, file);
    else
        throw std::runtime_error("unknown picture type " + file.string());
}
