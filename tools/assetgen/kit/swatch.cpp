/*
 * Each swatch is a square Picture filled with a base colour and optionally patterned. It is then
 * mottled with noise that wraps at the edges so it tiles, and shaded row by row. Shading runs last
 * so it rescales pattern and mottle alike.
 */
#include "kit/swatch.h"

#include <cmath>

#include "kit/paint.h"


namespace {
void Shade(Picture& p)
{
    for (int y = 0; y < p.Height(); ++y) {
        // The factor falls linearly from 1.25 on the top row to 0.70 on the bottom.
        float t = static_cast<float>(y) / (p.Height() - 1);
        float light = 1.25f - 0.55f * t; // bright top, darker underside
        for (int x = 0; x < p.Width(); ++x)
            p.At(x, y) = Scaled(p.At(x, y), light);
    }
}
} // namespace

Picture ShadedSwatch(Rgba colour, unsigned seed, int size, float noise)
{
    Picture p(size, size, colour);
    MottleTiled(p, 4, noise, seed);
    Shade(p);
    return p;
}

Picture StripedSwatch(Rgba colour, Rgba stripe, int stripes, unsigned seed, int size)
{
    Picture p(size, size, colour);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Bands repeat every size/stripes rows and cover the first 35% of each; with 64 rows
            // and 4 stripes, rows 0..5 of every 16 get the stripe.
            float phase = std::fmod(static_cast<float>(y) * stripes / size, 1.0f);
            if (phase < 0.35f)
                p.At(x, y) = stripe;
        }
    MottleTiled(p, 4, 0.05f, seed);
    Shade(p);
    return p;
}

Picture SpottedSwatch(Rgba colour, Rgba spot, unsigned seed, int size)
{
    Picture p(size, size, colour);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Six wrapping cells span the swatch so the spots tile; pixels whose two-octave value
            // is above 0.62 become spot.
            float n = TiledFractal(x * 6.0f / size, y * 6.0f / size, 6, seed, 2);
            if (n > 0.62f)
                p.At(x, y) = spot;
        }
    MottleTiled(p, 4, 0.06f, seed + 7);
    Shade(p);
    return p;
}
