/*
 * Paints 128 x 128 pictures for props and floors from caller-given colours, with the seed driving
 * the kit's noise so each texture comes out the same every run. Most start from a solid fill, lay
 * shapes over it with PaintShape or PaintOutline, and then vary brightness per pixel through
 * Scaled. Badge starts from Glossy, so a badge carries the same shading and highlight spot.
 */
#include "meshes/textures.h"

#include <cmath>

#include "kit/paint.h"
#include "kit/typeface.h"


namespace {
// Side length of every picture here; all the layouts below are in pixels at this size.
constexpr int kSize = 128;
}

Picture BrickWall(Rgba stone, Rgba mortar, unsigned seed)
{
    Picture p(kSize, kSize, mortar);
    for (int row = 0; row < 4; ++row)
        for (int col = -1; col < 3; ++col) {
            // Odd rows shift by half a brick, so col starts at -1 to fill the gap on the left: row
            // 1, col -1 gives x0 = -32 and a brick spanning -29..29.
            float x0 = col * 64.0f + (row % 2) * 32.0f, y0 = row * 32.0f;
            Rgba c = Scaled(stone, 0.85f + 0.3f * Noise(col * 3.0f + row, row * 1.7f, seed));
            PaintShape(p, Box(x0 + 3, y0 + 3, x0 + 61, y0 + 29, 4), c);
        }
    MottleTiled(p, 8, 0.12f, seed);
    return p;
}

Picture WoodenCrate(Rgba wood, unsigned seed)
{
    Picture p(kSize, kSize, wood);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // x is scaled far less than y, so the grain stretches into long horizontal streaks.
            float grain = Fractal(x * 0.02f, y * 0.25f, seed, 3);
            p.At(x, y) = Scaled(p.At(x, y), 0.8f + 0.4f * grain);
        }
    Rgba frame = Scaled(wood, 0.6f);
    PaintOutline(p, Box(0, 0, kSize, kSize), frame, 22);
    PaintShape(p, Segment(12, 12, 116, 116, 8), frame);
    PaintShape(p, Segment(12, 116, 116, 12, 8), frame);
    PaintOutline(p, Box(1, 1, kSize - 1, kSize - 1), Scaled(wood, 0.3f), 3);
    return p;
}

Picture MetalCrate(Rgba metal, Rgba stripe, unsigned seed)
{
    Picture p(kSize, kSize, metal);
    Mottle(p, 20, 0.08f, seed);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < kSize; ++x)
            if (((x + y) / 10) % 2 == 0) {
                p.At(x, y) = stripe;
                p.At(x, kSize - 1 - y) = stripe;
            }
    for (float x : {10.0f, 118.0f})
        for (float y : {30.0f, 64.0f, 98.0f})
            PaintShape(p, Circle(x, y, 4), Scaled(metal, 1.3f));
    PaintOutline(p, Box(1, 1, kSize - 1, kSize - 1), Scaled(metal, 0.4f), 3);
    return p;
}

Picture Clay(Rgba clay, Rgba paint, unsigned seed)
{
    Picture p(kSize, kSize, clay);
    MottleTiled(p, 8, 0.1f, seed);
    // Painted bands and a zigzag between them, as on a thrown pot.
    for (float y : {28.0f, 100.0f})
        PaintShape(p, Box(0, y - 5, kSize, y + 5), paint);
    // Eight zigzags, each 16 pixels wide, span exactly the 128-pixel width.
    for (int k = 0; k < 8; ++k) {
        float x = k * 16.0f;
        PaintShape(p, Segment(x, 48, x + 8, 80, 2.5f), paint);
        PaintShape(p, Segment(x + 8, 80, x + 16, 48, 2.5f), paint);
    }
    return p;
}

Picture FloorTile(Rgba tile, Rgba grout, unsigned seed)
{
    Picture p(kSize, kSize, grout);
    PaintShape(p, Box(4, 4, kSize - 4, kSize - 4, 6), tile);
    PaintShape(p, Box(40, 40, kSize - 40, kSize - 40, 10), Scaled(tile, 1.15f));
    // Mirror the noise so the tile is the same seen from either side.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Taking the distance from the centre mirrors the noise: x = 0 and x = 127 both give
            // 63.5 / 16.
            float n = Fractal(std::abs(x - 63.5f) / 16.0f, std::abs(y - 63.5f) / 16.0f, seed);
            p.At(x, y) = Scaled(p.At(x, y), 0.88f + 0.24f * n);
        }
    return p;
}

Picture Marble(Rgba base, unsigned seed)
{
    Picture p(kSize, kSize, base);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float n = TiledFractal(x / 32.0f, y / 32.0f, 4, seed);
            float vein = std::fabs(std::sin((x + n * 90.0f) * 0.08f));
            p.At(x, y) = Scaled(p.At(x, y), 0.75f + 0.3f * vein);
        }
    return p;
}

Picture Glossy(Rgba colour, unsigned seed)
{
    Picture p(kSize, kSize, colour);
    Mottle(p, 24, 0.05f, seed);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            p.At(x, y) = Scaled(p.At(x, y), 1.2f - 0.5f * y / kSize);
    PaintGlow(p, 40, 30, 30, {255, 255, 255}, 1.5f);
    return p;
}

Picture Badge(Rgba background, Rgba ink, const std::string& sign, unsigned seed)
{
    Picture p = Glossy(background, seed);
    Typeface face(DejaVuSansBold());
    // A single character is drawn larger than any longer sign.
    float height = sign.size() > 1 ? 70.0f : 96.0f;
    float width = face.TextWidth(sign, height);
    // Centred across using the measured width; the baseline sits below mid-height, at 64 + 0.36 *
    // 96 = 98.56 for a single character.
    face.Draw(p, sign, (kSize - width) / 2, kSize / 2 + height * 0.36f, height, ink);
    return p;
}
