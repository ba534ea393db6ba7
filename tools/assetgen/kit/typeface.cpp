/*
 * Loads a whole font file into memory and rasterises glyphs from it with stb_truetype. Render
 * turns one code point into a float coverage bitmap plus its placement and advance. TextWidth and
 * Draw call Render once per byte, treating each byte of a Latin-1 string as its own code point.
 */
#include "kit/typeface.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop


// data owns the font bytes; info is parsed from them by stbtt_InitFont and keeps pointing into
// that buffer, so data must live as long as info.
struct Typeface::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// These are fixed system install paths; the Typeface constructor throws if the file is missing or
// unreadable.
std::string DejaVuSans() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }
std::string DejaVuSansBold() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

Typeface::Typeface(const std::string& fontFile) : impl_(new Impl)
{
    std::ifstream in(fontFile, std::ios::binary);
    impl_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (impl_->data.empty() || !stbtt_InitFont(&impl_->info, impl_->data.data(), 0)) {
        // The destructor does not run when a constructor throws, so impl_ is freed here. A missing
        // file reads as empty and takes this path too.
        delete impl_;
        throw std::runtime_error("cannot read font " + fontFile);
    }
}

Typeface::~Typeface() { delete impl_; }

Typeface::Glyph Typeface::Render(int codePoint, float pixelHeight) const
{
    Glyph glyph;
    float scale = stbtt_ScaleForPixelHeight(&impl_->info, pixelHeight);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, codePoint, &advance, &bearing);
    // Advances stay fractional. Draw adds them in float and rounds only per glyph, so rounding
    // errors do not build up along a line.
    glyph.advance = advance * scale;
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&impl_->info, codePoint, scale, scale, &x0, &y0, &x1, &y1);
    glyph.width = x1 - x0;
    glyph.height = y1 - y0;
    glyph.left = x0;
    // y0 is negative for ink above the baseline, so top is the offset from the pen to the first
    // bitmap row.
    glyph.top = y0;
    // Blank glyphs such as a space have an empty box: they keep their advance but get no coverage.
    if (glyph.width <= 0 || glyph.height <= 0)
        return glyph;
    std::vector<unsigned char> bitmap(static_cast<size_t>(glyph.width) * glyph.height);
    stbtt_MakeCodepointBitmap(&impl_->info, bitmap.data(), glyph.width, glyph.height, glyph.width, scale, scale,
                              codePoint);
    glyph.coverage.reserve(bitmap.size());
    // Coverage bytes 0..255 become 0..1, so 255 gives 1.0 and 128 about 0.502.
    for (unsigned char c : bitmap)
        glyph.coverage.push_back(c / 255.0f);
    return glyph;
}

float Typeface::Ascent(float pixelHeight) const
{
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    return ascent * stbtt_ScaleForPixelHeight(&impl_->info, pixelHeight);
}

float Typeface::TextWidth(const std::string& latin1, float pixelHeight) const
{
    float width = 0;
    for (unsigned char c : latin1)
        width += Render(c, pixelHeight).advance;
    return width;
}

void Typeface::Draw(Picture& picture, const std::string& latin1, float x, float baseline, float pixelHeight,
                    const Rgba& colour) const
{
    for (unsigned char c : latin1) {
        Glyph g = Render(c, pixelHeight);
        // For example, a pen x of 10.6 and a g.left of 1 put the bitmap's first column at 12.
        int ox = static_cast<int>(std::lround(x)) + g.left, oy = static_cast<int>(std::lround(baseline)) + g.top;
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i)
                picture.Blend(ox + i, oy + j, colour, g.coverage[static_cast<size_t>(j) * g.width + i]);
        x += g.advance;
    }
}
