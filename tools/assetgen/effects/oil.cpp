/*
 * Paints the oil sprites on transparent pictures: a slick whose outline depends only on seed and
 * angle while a thin-film sheen moves with t, and a splash of nine drops flung outward as t grows.
 * Both use one nearly opaque dark oil colour, with rainbow tints from Sheen and pale glints laid
 * on top.
 */
#include "effects/oil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/paint.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Nearly opaque: the floor shows faintly through the oil.
constexpr float kCover = 225.0f;
const Rgba kOil{14, 12, 20, kCover};

// Thin-film colours: red, yellow, green, blue, violet round the hue circle.
Rgba Sheen(float hue)
{
    // Each channel is a cosine of the hue shifted by a third of a turn, so the colours repeat
    // every 1.0 of hue; wave runs 0 to 1, giving channels from 40 to 130 (blue 50 to 140).
    auto wave = [&](float phase) { return 0.5f + 0.5f * std::cos(2 * kPi * (hue - phase)); };
    return {40 + 90 * wave(0.0f), 40 + 90 * wave(0.33f), 50 + 90 * wave(0.67f), kCover};
}

// With the input (reach - distance) / 2, the edge fades from opaque to clear over 2 pixels.
float SmoothEdge(float inside) { return std::clamp(inside, 0.0f, 1.0f); }
} // namespace

Picture PaintOilSlick(float t, int size, unsigned seed)
{
    Picture p(size, size, {0, 0, 0, 0});
    const float c = size / 2.0f, half = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            float angle = std::atan2(dy, dx);
            // The outline keeps its shape from frame to frame; only the sheen moves.
            float reach = half * (0.72f + 0.2f * Fractal(std::cos(angle) * 1.5f + 3, std::sin(angle) * 1.5f + 3, seed));
            float coverage = SmoothEdge((reach - std::hypot(dx, dy)) / 2.0f);
            if (coverage <= 0.0f)
                continue;
            float film = Fractal(x * 3.0f / size + t, y * 3.0f / size - t * 0.5f, seed + 1);
            // Raising to the sixth power narrows the bright parts into thin stripes of sheen.
            float band = std::pow(0.5f + 0.5f * std::sin(film * 18.0f + t * 2 * kPi), 6.0f);
            Rgba colour = Mix(kOil, Sheen(film * 2.0f + t), band * 0.8f);
            p.Blend(x, y, colour, coverage);
        }
    // Gloss: a bright streak where the light catches the surface.
    PaintShape(p, Segment(c - half * 0.35f, c - half * 0.2f, c - half * 0.05f, c - half * 0.35f, size * 0.03f),
               {235, 235, 240, kCover}, 1.5f);
    return p;
}

Picture PaintOilSplash(float t, int size, unsigned seed)
{
    Picture p(size, size, {0, 0, 0, 0});
    const float c = size / 2.0f, half = size / 2.0f;
    for (int i = 0; i < 9; ++i) {
        float angle = i * 2 * kPi / 9 + Noise(i * 1.7f, 0.5f, seed) * 0.7f;
        // The drops fly from 0.15 to 0.75 of half the size as t goes from 0 to 1, each scaled by
        // its own seeded jitter.
        float reach = half * (0.15f + 0.6f * t) * (0.7f + 0.3f * Noise(i * 2.3f, 1.5f, seed));
        float x = c + std::cos(angle) * reach, y = c + std::sin(angle) * reach;
        float radius = size * (0.09f - 0.04f * t) * (0.8f + 0.4f * Noise(i * 3.1f, 2.5f, seed));
        Rgba drop = kOil;
        // Opacity falls from 225 at t = 0 to 90 at t = 1, while the radius shrinks from 0.09 to
        // 0.05 of the size.
        drop.a = kCover * (1.0f - 0.6f * t);
        PaintShape(p, Circle(x, y, radius), drop);
        Rgba glint{240, 240, 245, drop.a};
        PaintShape(p, Circle(x - radius * 0.35f, y - radius * 0.35f, radius * 0.3f), glint);
    }
    return p;
}
