/*
 * Paints one square frame of a sprite effect as light added onto an opaque black picture; a
 * sequence calls PaintEffectFrame with t running from 0 to 1. The style picks the shape: Fireball
 * and Smoke go through Burst, a radial glow whose rim is roughened by noise sampled round a
 * circle, while the other styles combine rings, glows and line segments from the paint kit.
 * Fireball, Smoke, Ring and Sparks dim with fade = 1 - t², and the seed shifts the noise so looks
 * of one style differ.
 */
#include "effects/effect_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/paint.h"


namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Light falling off from the centre, shaped by noise so it looks like flame.
void Burst(Picture& p, const EffectLook& look, float radius, float brightness, float roughness, float t)
{
    float c = p.Width() / 2.0f;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            float angle = std::atan2(dy, dx);
            // Noise is sampled on a circle of radius 2 around (5, 5) by angle, so the rim's wobble
            // joins up all the way round and drifts as t changes.
            float n = Fractal(std::cos(angle) * 2 + 5 + t * 3, std::sin(angle) * 2 + 5 + t * 2, look.seed);
            // For n = 0.5 the scale is exactly 1; roughness sets how far other noise values push
            // the rim in or out.
            float r = std::hypot(dx, dy) / (radius * (1 - roughness + roughness * 2 * n));
            if (r >= 1)
                continue;
            float inner = std::pow(1 - r, 0.7f);
            Rgba colour = Mix(look.edge, look.core, inner);
            // inner * 1.6 reaches 1 at inner = 0.625, so pixels within about 0.49 of the radius
            // get full brightness.
            p.AddLight(x, y, colour, brightness * std::min(1.0f, inner * 1.6f));
        }
}
} // namespace

Picture PaintEffectFrame(const EffectLook& look, float t, int size)
{
    Picture p(size, size, {0, 0, 0, 255});
    float c = size / 2.0f, half = size / 2.0f;
    // fade is 1 at t = 0, 0.75 at t = 0.5 and 0 at t = 1.
    float fade = 1 - t * t;
    switch (look.style) {
    case EffectStyle::Fireball:
        // Growth follows sqrt(t), so the ball swells fast early: at t = 0.25 its radius is already
        // 0.65 of half the frame.
        Burst(p, look, half * (0.35f + 0.6f * std::sqrt(t)), fade, 0.35f, t);
        break;
    case EffectStyle::Smoke:
        Burst(p, look, half * (0.5f + 0.45f * t), 0.8f * fade, 0.5f, t);
        break;
    case EffectStyle::Ring:
        for (int k = 0; k < 2; ++k) {
            // Two rings expand together, the second at 0.6 of the first's radius.
            float r = half * (0.2f + 0.7f * t) * (k ? 0.6f : 1.0f);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    // d is the distance from the ring line in units of 0.12 of half the frame, so
                    // each ring is 0.24 of half the frame wide and brightest on its line.
                    float d = std::fabs(std::hypot(x + 0.5f - c, y + 0.5f - c) - r) / (half * 0.12f);
                    if (d < 1)
                        p.AddLight(x, y, Mix(look.core, look.edge, d), fade * (1 - d));
                }
        }
        // The central glow shrinks to nothing at t = 1.
        PaintGlow(p, c, c, half * 0.5f * (1 - t), look.core, 1.5f);
        break;
    case EffectStyle::Sparks:
        for (int i = 0; i < 14; ++i) {
            // Fourteen sparks spaced evenly round the circle, each angle shifted by seeded noise
            // scaled by 0.6.
            float a = i * 2 * kPi / 14 + Noise(i * 1.3f, 0.5f, look.seed) * 0.6f;
            float reach = half * (0.3f + 0.6f * t) * (0.7f + 0.3f * Noise(i * 2.1f, 1.5f, look.seed));
            float x = c + std::cos(a) * reach, y = c + std::sin(a) * reach;
            PaintGlow(p, x, y, size * 0.07f, look.core, 1.2f);
            // Each streak runs from 60% of the spark's reach out to its tip.
            PaintShape(p, Segment(c + std::cos(a) * reach * 0.6f, c + std::sin(a) * reach * 0.6f, x, y, 1.2f),
                       Scaled(look.edge, fade));
        }
        PaintGlow(p, c, c, half * (0.6f - 0.4f * t), look.core, 2.0f);
        break;
    case EffectStyle::Star: {
        // The star turns a quarter turn over the sequence.
        float turn = t * kPi / 2;
        for (int arm = 0; arm < 4; ++arm) {
            float a = turn + arm * kPi / 4;
            // Odd arms are half as long; the length pulses with sin(t·π), scaling by 0.6 at both
            // ends and 1.0 at t = 0.5.
            float len = half * (arm % 2 ? 0.5f : 0.9f) * (0.6f + 0.4f * std::sin(t * kPi));
            // Each segment crosses the centre, so four arms 45° apart give eight points.
            PaintShape(p, Segment(c - std::cos(a) * len, c - std::sin(a) * len, c + std::cos(a) * len,
                                  c + std::sin(a) * len, size * 0.02f),
                       look.edge, 2.5f);
        }
        PaintGlow(p, c, c, half * 0.6f, look.core, 2.5f);
        break;
    }
    case EffectStyle::Swirl:
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float dx = x + 0.5f - c, dy = y + 0.5f - c, r = std::hypot(dx, dy) / half;
                if (r >= 1)
                    continue;
                // Adding r * 6 twists the bands into a spiral, and subtracting t·2π turns it once
                // over the sequence; sin(a * 3) gives three bands.
                float a = std::atan2(dy, dx) + r * 6 - t * 2 * kPi;
                float band = 0.5f + 0.5f * std::sin(a * 3);
                p.AddLight(x, y, Mix(look.core, look.edge, r), band * (1 - r) * 1.4f);
            }
        break;
    case EffectStyle::Flare:
        PaintGlow(p, c, c, half, look.edge, 3.0f);
        PaintGlow(p, c, c, half * 0.35f, look.core, 1.5f);
        for (int k = 0; k < 2; ++k) {
            // Two perpendicular streaks turn 60° over the sequence.
            float a = t * kPi / 3 + k * kPi / 2;
            PaintShape(p, Segment(c - std::cos(a) * half, c - std::sin(a) * half, c + std::cos(a) * half,
                                  c + std::sin(a) * half, 0.8f),
                       Scaled(look.core, 0.6f), 2.0f);
        }
        break;
    }
    return p;
}
