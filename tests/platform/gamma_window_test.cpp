// The gamma ramp applies to the presented picture: entry i is the output for
// level i, 65535 being full.
#include "support/window_fixture.h"

#include <cmath>

using namespace kollo2;

namespace {
const int Levels[] = {0, 1, 32, 64, 128, 200, 255};

// One 20-pixel column per level, grey at that level.
void DrawGreySteps(GlDevice& d)
{
    UseDiffuseOnly(d);
    for (int i = 0; i < 7; ++i) {
        int l = Levels[i];
        auto quad = ScreenQuad(20.0f * i, 0, 20.0f * i + 20, 120, MakeColor(255, l, l, l));
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
    }
}

TEST_F(WindowTest, GammaRampAtBrightness128HalvesEveryLevel)
{
    GammaRamp ramp;
    for (int i = 0; i < 256; ++i)
        ramp.red[i] = ramp.green[i] = ramp.blue[i] = static_cast<uint16_t>(i * 128);
    device->SetGammaRamp(ramp);
    Image image = Frame("gamma_128", MakeColor(255, 0, 0, 0), [](GlDevice& d) {
        UseDiffuseOnly(d);
        for (int i = 0; i < 7; ++i) {
            int l = Levels[i];
            auto quad = ScreenQuad(20.0f * i, 0, 20.0f * i + 20, 60, MakeColor(255, l, l, l));
            d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
            // Each channel has its own table: a pure red bar below.
            auto red = ScreenQuad(20.0f * i, 60, 20.0f * i + 20, 120, MakeColor(255, l, 0, 0));
            d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, red.data());
        }
    });
    for (int i = 0; i < 7; ++i) {
        double out = Levels[i] * 128 * 255.0 / 65535.0;
        ExpectPixelNear(image, 20 * i + 10, 30, {out, out, out}, 1.0, "level " + std::to_string(Levels[i]));
        ExpectPixelNear(image, 20 * i + 10, 90, {out, 0, 0}, 1.0, "red level " + std::to_string(Levels[i]));
    }
    device->SetGammaRamp(IdentityGammaRamp());
}

TEST_F(WindowTest, ARampSetBetweenTheDrawsOfAFrameKeepsBothDrawsAndAppliesToTheWholePicture)
{
    // The options screen sets the ramp in the middle of its frames.
    GammaRamp half;
    for (int i = 0; i < 256; ++i)
        half.red[i] = half.green[i] = half.blue[i] = static_cast<uint16_t>(i * 128);
    Image image = Frame("gamma_mid_frame", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        UseDiffuseOnly(d);
        auto left = ScreenQuad(0, 0, 80, 120, MakeColor(255, 200, 40, 0));
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, left.data());
        // A state change between the draws, as every widget makes, sends the
        // first one on its way before the ramp changes.
        d.SetRenderState(RenderState::ZWriteEnable, 0);
        d.SetGammaRamp(half);
        auto right = ScreenQuad(80, 0, 160, 120, MakeColor(255, 0, 100, 220));
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, right.data());
        d.SetRenderState(RenderState::ZWriteEnable, 1);
    });
    device->SetGammaRamp(IdentityGammaRamp());
    auto halved = [](double level) { return level * 128 * 255.0 / 65535.0; };
    ExpectPixelNear(image, 40, 60, {halved(200), halved(40), 0}, 1.0, "drawn before the ramp was set");
    ExpectPixelNear(image, 120, 60, {0, halved(100), halved(220)}, 1.0, "drawn after the ramp was set");
}

TEST_F(WindowTest, AnyRampShapeIsLookedUpPerLevel)
{
    // Inverted red, squared green, identity blue.
    GammaRamp ramp;
    for (int i = 0; i < 256; ++i) {
        ramp.red[i] = static_cast<uint16_t>((255 - i) * 257);
        ramp.green[i] = static_cast<uint16_t>(i * i);
        ramp.blue[i] = static_cast<uint16_t>(i * 257);
    }
    device->SetGammaRamp(ramp);
    Image image = Frame("gamma_table", MakeColor(255, 0, 0, 0), DrawGreySteps);
    for (int i = 0; i < 7; ++i) {
        double l = Levels[i];
        ExpectPixelNear(image, 20 * i + 10, 60, {255 - l, l * l * 255.0 / 65535.0, l}, 1.0,
                        "level " + std::to_string(Levels[i]));
    }
    device->SetGammaRamp(IdentityGammaRamp());
}

TEST_F(WindowTest, DefaultGammaRampLeavesLevelsUnchanged)
{
    Image image = Frame("gamma_identity", MakeColor(255, 0, 0, 0), DrawGreySteps);
    for (int i = 0; i < 7; ++i) {
        double l = Levels[i];
        ExpectPixelNear(image, 20 * i + 10, 60, {l, l, l}, 0.0, "level " + std::to_string(Levels[i]));
    }
}
} // namespace
