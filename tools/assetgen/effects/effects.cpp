// The sprite frames the game preloads, the single pictures of the effects, the
// cloud layers and the animated sequences that sprite blocks name.
#include <cmath>
#include <string>

#include "effects/effect_painter.h"
#include "effects/oil.h"
#include "effects/pool.h"
#include "generator.h"
#include "kit/paint.h"


namespace {
void Sequence(const std::filesystem::path& folder, const std::string& base, int frames, const EffectLook& look,
              const std::string& ext = ".jpg", int size = 128)
{
    for (int i = 0; i < frames; ++i) {
        float t = frames > 1 ? static_cast<float>(i) / (frames - 1) : 0.0f;
        Picture frame = PaintEffectFrame(look, t, size);
        if (ext == ".tga") // alpha from brightness, colour kept full
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    Rgba& px = frame.At(x, y);
                    float m = std::max(px.r, std::max(px.g, px.b));
                    px.a = std::min(255.0f, m * 1.5f);
                    if (m > 0)
                        px = {px.r * 255 / m, px.g * 255 / m, px.b * 255 / m, px.a};
                }
        WritePicture(frame, folder / (base + std::to_string(i) + ext));
    }
}

// Soft dark blob for shadows and scorch marks (alpha only matters).
Picture Blob(float darkness, float noise, unsigned seed)
{
    Picture p(64, 64, {0, 0, 0, 0});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float r = std::hypot(x - 31.5f, y - 31.5f) / 32 + (Fractal(x / 8.0f, y / 8.0f, seed) - 0.5f) * noise;
            if (r < 1)
                p.At(x, y) = {20, 15, 10, 255 * darkness * (1 - r * r)};
        }
    return p;
}

Picture Clouds(Rgba sky, Rgba cloud, unsigned seed)
{
    Picture p(256, 256, sky);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            float n = TiledFractal(x / 32.0f, y / 32.0f, 8, seed, 5);
            float cover = std::clamp((n - 0.45f) * 3.0f, 0.0f, 1.0f);
            p.At(x, y) = Mix(sky, cloud, cover);
        }
    return p;
}

void BuildEffects(const BuildContext& context)
{
    std::filesystem::path t = context.outDir / "textures";
    using S = EffectStyle;
    Sequence(t, "nm1", 10, {S::Star, {255, 255, 200}, {255, 200, 40}, 1});
    Sequence(t, "p1", 10, {S::Ring, {255, 200, 255}, {220, 60, 200}, 2});
    Sequence(t, "smoka", 13, {S::Smoke, {150, 150, 150}, {70, 70, 80}, 3});
    Sequence(t, "born_effect", 4, {S::Swirl, {220, 150, 255}, {90, 30, 200}, 4});
    Sequence(t, "fx1_", 9, {S::Ring, {200, 255, 180}, {40, 220, 80}, 5});
    Sequence(t, "e1_a", 8, {S::Fireball, {255, 240, 180}, {240, 90, 20}, 6});
    Sequence(t, "ea", 10, {S::Sparks, {255, 230, 160}, {220, 120, 40}, 7});
    Sequence(t, "me_", 16, {S::Ring, {220, 240, 255}, {60, 120, 255}, 8});
    Sequence(t, "parti", 8, {S::Star, {255, 255, 220}, {255, 160, 60}, 9});
    // Blast fire overlaps itself along the cross and adds up: a deep orange
    // keeps the cross a cross of flame rather than one white glare.
    Sequence(t, "blow00", 20, {S::Fireball, {255, 190, 90}, {200, 55, 5}, 10});
    Sequence(t, "flare1_00", 16, {S::Flare, {255, 255, 230}, {120, 160, 255}, 11});
    // Single pictures.
    WritePicture(PaintEffectFrame({S::Flare, {255, 250, 220}, {255, 150, 60}, 12}, 0.2f, 64), t / "carflr10.jpg");
    WritePicture(PaintEffectFrame({S::Flare, {220, 240, 255}, {80, 140, 255}, 13}, 0.6f, 64), t / "carflr20.jpg");
    // The exhaust puff is small and short-lived: a hot, full disc of light.
    Picture puff = PaintEffectFrame({S::Fireball, {255, 255, 235}, {255, 140, 40}, 14}, 0.5f, 64);
    PaintGlow(puff, 32, 32, 32, {255, 150, 50}, 2.0f);
    WritePicture(puff, t / "soplo.jpg");
    Picture fireBall = PaintEffectFrame({S::Fireball, {255, 255, 200}, {255, 100, 20}, 15}, 0.35f, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Rgba& px = fireBall.At(x, y);
            px.a = std::min(255.0f, std::max(px.r, px.g) * 1.4f);
        }
    WritePicture(fireBall, t / "fire_ball.tga");
    WritePicture(Blob(0.8f, 0.0f, 16), t / "shade.tga");
    WritePicture(Blob(0.9f, 0.5f, 17), t / "sled1.tga");
    for (int i = 0; i < 6; ++i)
        WritePicture(PaintOilSplash(i / 5.0f, 64, 18), t / ("oil_spray_000" + std::to_string(i) + ".tga"));
    // Cloud layers under the maze.
    WritePicture(Clouds({60, 110, 220}, {250, 250, 255}, 20), t / "cloud1.jpg");
    WritePicture(Clouds({250, 150, 90}, {255, 230, 200}, 21), t / "cloud2.jpg");
    WritePicture(Clouds({30, 30, 80}, {140, 120, 200}, 22), t / "cloud3.jpg");
    WritePicture(Clouds({90, 170, 240}, {255, 255, 255}, 23), t / "cloud4.jpg");
    // Sequences for the sprite blocks (the catalogue gives name, extension and count).
    Sequence(t, "flame", 8, {S::Fireball, {255, 240, 150}, {240, 80, 10}, 30});          // kind 1, additive
    Sequence(t, "fire", 8, {S::Fireball, {255, 230, 120}, {255, 60, 0}, 31}, ".tga");     // kind 6 hazard flame
    for (int i = 0; i < 8; ++i) // kind 3 floor pool, a seamless loop
        WritePicture(PaintPool(i / 8.0f, 128, 32), t / ("pool" + std::to_string(i) + ".tga"));
    for (int i = 0; i < 4; ++i) // kind 7 slow floor
        WritePicture(PaintOilSlick(i / 4.0f, 128, 33), t / ("oil" + std::to_string(i) + ".tga"));
    Sequence(t, "magic", 8, {S::Swirl, {255, 220, 255}, {170, 60, 255}, 34}, ".tga");     // kind 8 cross sprites
}

GeneratorRegistration effects{{"textures effects", 40, BuildEffects}};
} // namespace
