#include "effects/pool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/paint.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kKerb = 0.14f; // kerb width as a share of the side
const Rgba kStone{205, 200, 190};
const Rgba kDeep{10, 40, 110};
const Rgba kShallow{40, 120, 200};
} // namespace

Picture PaintPool(float t, int size, unsigned seed)
{
    Picture p(size, size, kDeep);
    const float c = size / 2.0f, kerb = size * kKerb;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float edge = std::min({fx, fy, size - fx, size - fy});
            if (edge < kerb) {
                // Bevelled kerb: lit on the far sides, shaded toward the water.
                float bevel = edge < kerb * 0.25f ? 0.8f : edge > kerb * 0.75f ? 0.7f : 1.05f;
                float n = TiledFractal(fx / 12.0f, fy / 12.0f, size / 12, seed);
                p.At(x, y) = Scaled(kStone, bevel * (0.85f + 0.25f * n));
                continue;
            }
            // Deeper toward the middle; rings move outward once per loop.
            float depth = std::clamp((edge - kerb) / (c - kerb), 0.0f, 1.0f);
            float r = std::hypot(fx - c, fy - c) / c;
            float ripple = std::pow(0.5f + 0.5f * std::cos(2 * kPi * (r * 3.0f - t)), 8.0f);
            float shimmer = Noise(fx / 10.0f + std::cos(2 * kPi * t), fy / 10.0f + std::sin(2 * kPi * t), seed);
            Rgba water = Mix(kShallow, kDeep, std::sqrt(depth));
            p.At(x, y) = Mix(water, {170, 220, 255}, 0.35f * ripple + 0.15f * shimmer);
        }
    return p;
}
