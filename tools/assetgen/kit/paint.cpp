/*
 * Hashed lattice values, smoothly interpolated and summed into octaves, give value noise that can
 * wrap for tiling. The painters visit every pixel and set, blend, light or rescale it. Shapes are
 * Distance lambdas from the helpers at the end, so any painter that takes a Distance accepts any
 * of them or their Union.
 */
#include "kit/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>


namespace {
// Multiplies and xor-shifts in wrapping unsigned arithmetic, then scales the low 24 bits to 0..1.
// The result is the same for each (x, y, seed).
float Hash(int x, int y, unsigned seed)
{
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

template <typename Lattice> float Interpolated(float x, float y, Lattice lattice)
{
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = Smooth(x - ix), fy = Smooth(y - iy);
    float a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Stays in 0..period-1 for negatives: Wrap(-1, 4) = 3.
int Wrap(int v, int period) { return ((v % period) + period) % period; }
} // namespace

float Noise(float x, float y, unsigned seed)
{
    return Interpolated(x, y, [seed](int i, int j) { return Hash(i, j, seed); });
}

float TiledNoise(float x, float y, int period, unsigned seed)
{
    return Interpolated(x, y, [=](int i, int j) { return Hash(Wrap(i, period), Wrap(j, period), seed); });
}

// Each octave doubles the frequency, halves the weight and shifts the seed by 101. Dividing by the
// weights' sum (1.875 for four octaves) keeps the result in 0..1. Needs at least one octave.
float Fractal(float x, float y, unsigned seed, int octaves)
{
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(x, y, seed + o * 101u) * weight;
        total += weight;
        x *= 2, y *= 2, weight *= 0.5f;
    }
    return sum / total;
}

float TiledFractal(float x, float y, int period, unsigned seed, int octaves)
{
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += TiledNoise(x, y, period, seed + o * 101u) * weight;
        total += weight;
        // The period doubles with the frequency, so every octave wraps at the same caller
        // coordinate.
        x *= 2, y *= 2, period *= 2, weight *= 0.5f;
    }
    return sum / total;
}

void Fill(Picture& picture, const Rgba& colour)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = colour;
}

void VerticalGradient(Picture& picture, const Rgba& top, const Rgba& bottom)
{
    for (int y = 0; y < picture.Height(); ++y) {
        // A one-row picture takes top rather than dividing by zero.
        Rgba c = Mix(top, bottom, picture.Height() > 1 ? static_cast<float>(y) / (picture.Height() - 1) : 0.0f);
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = c;
    }
}

void PaintShape(Picture& picture, const Distance& shape, const Rgba& colour, float softness)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            // Coverage is 0.5 on the edge. With softness 1, distance -0.5 gives full cover and
            // +0.5 none, and pixels with no cover are left alone.
            float coverage = std::clamp(0.5f - d / softness, 0.0f, 1.0f);
            if (coverage > 0)
                picture.Blend(x, y, colour, coverage);
        }
}

void PaintOutline(Picture& picture, const Distance& shape, const Rgba& colour, float width)
{
    PaintShape(picture, [&](float x, float y) { return std::fabs(shape(x, y)) - width * 0.5f; }, colour);
}

void PaintGlow(Picture& picture, float cx, float cy, float radius, const Rgba& colour, float power)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // Strength is (1 - d)^power: 1 at the centre, 0.25 at d = 0.5 with power 2, and
            // nothing from the radius outward.
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            if (d < 1.0f)
                picture.AddLight(x, y, colour, std::pow(1.0f - d, power));
        }
}

void Mottle(Picture& picture, float scale, float amount, unsigned seed)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            float n = Fractal(x / scale, y / scale, seed) * 2.0f - 1.0f;
            picture.At(x, y) = Scaled(picture.At(x, y), 1.0f + n * amount);
        }
}

void MottleTiled(Picture& picture, int cells, float amount, unsigned seed)
{
    // cells lattice units span the width (64 wide with 4 cells gives step 0.0625), and period
    // cells wraps the last column onto the first. Rows wrap the same way only when height equals
    // width.
    float step = static_cast<float>(cells) / picture.Width();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            float n = TiledFractal(x * step, y * step, cells, seed) * 2.0f - 1.0f;
            picture.At(x, y) = Scaled(picture.At(x, y), 1.0f + n * amount);
        }
}

Distance Circle(float cx, float cy, float r)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Distance Box(float x0, float y0, float x1, float y1, float radius)
{
    // Half extents shrink by radius and radius is subtracted back, which rounds the corners.
    // Outside, the positive parts of (dx, dy) count; inside, the larger negative one does, e.g.
    // the centre of a 10 by 10 box scores -5.
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    return [=](float x, float y) {
        float dx = std::fabs(x - cx) - hx, dy = std::fabs(y - cy) - hy;
        float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
        return outside + std::min(std::max(dx, dy), 0.0f) - radius;
    };
}

Distance Segment(float x0, float y0, float x1, float y1, float halfWidth)
{
    return [=](float x, float y) {
        float vx = x1 - x0, vy = y1 - y0, wx = x - x0, wy = y - y0;
        float len2 = vx * vx + vy * vy;
        // Clamped projection, so points past an end measure to that end; a zero-length segment
        // gives a disc.
        float t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(wx - vx * t, wy - vy * t) - halfWidth;
    };
}

Distance Ring(float cx, float cy, float r, float halfWidth)
{
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth; };
}

Distance Star(float cx, float cy, float outer, float inner, int points, float turn)
{
    // Distance to the star polygon, approximated by the radius at the pixel's angle.
    return [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        float angle = std::atan2(dy, dx) - turn;
        float sector = 2 * std::numbers::pi_v<float> / points;
        // a runs 0..1 across one sector, and edge is outer at its ends and inner at its middle.
        // E.g. with 5 points, a pixel 36 degrees past turn meets the inner radius.
        float a = std::fmod(std::fabs(angle), sector) / sector; // 0..1 across one point
        float edge = inner + (outer - inner) * std::fabs(1.0f - 2.0f * a);
        return std::hypot(dx, dy) - edge;
    };
}

Distance Union(Distance a, Distance b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
