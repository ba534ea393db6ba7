#pragma once
// An RGBA8 picture being painted, and the file formats the game reads it from.
#include <cstdint>
#include <filesystem>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 255; // 0..255 each, kept as floats while painting
};

Rgba Mix(const Rgba& a, const Rgba& b, float t);
Rgba Scaled(const Rgba& c, float factor); // colour channels only

class Picture {
public:
    Picture(int width, int height, Rgba fill = {0, 0, 0, 255});
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Paint "over" with coverage 0..1 (the colour's own alpha also counts).
    void Blend(int x, int y, const Rgba& colour, float coverage);
    // Additive light for effects on black: adds colour * amount, clamped.
    void AddLight(int x, int y, const Rgba& colour, float amount);
    std::vector<std::uint8_t> Bytes(int channels) const; // 3 or 4 channels, clamped and rounded

private:
    int width_, height_;
    std::vector<Rgba> pixels_;
};

void WriteJpeg(const Picture& picture, const std::filesystem::path& file, int quality = 90);
void WriteTga(const Picture& picture, const std::filesystem::path& file); // 32-bit with alpha
void WriteBmp(const Picture& picture, const std::filesystem::path& file); // 24-bit
void WritePng(const Picture& picture, const std::filesystem::path& file);
// Writes by the file's extension (.jpg, .tga, .bmp, .png).
void WritePicture(const Picture& picture, const std::filesystem::path& file);
