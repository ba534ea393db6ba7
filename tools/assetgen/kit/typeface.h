#pragma once
// Glyph rasterising from the DejaVu outlines, for the game font and the labels
// painted into menu buttons.
#include <string>
#include <vector>

#include "kit/image.h"

class Typeface {
public:
    explicit Typeface(const std::string& fontFile);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Coverage (0..1) bitmap of one code point at a pixel height; origin is the
    // pen position on the baseline.
    struct Glyph {
        int width = 0, height = 0, left = 0, top = 0; // top: offset of row 0 from the baseline (negative = above)
        float advance = 0;
        std::vector<float> coverage;
    };
    Glyph Render(int codePoint, float pixelHeight) const;
    float Ascent(float pixelHeight) const;
    float TextWidth(const std::string& latin1, float pixelHeight) const;
    // Paints a Latin-1 string with its baseline at y, starting at x.
    void Draw(Picture& picture, const std::string& latin1, float x, float baseline, float pixelHeight,
              const Rgba& colour) const;

private:
    struct Impl;
    Impl* impl_;
};

// The fonts the builder uses.
std::string DejaVuSans();
std::string DejaVuSansBold();
