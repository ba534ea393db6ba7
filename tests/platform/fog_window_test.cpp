// Linear vertex fog by view-space depth; pre-transformed vertices are never
// fogged.
#include "support/window_fixture.h"

#include <algorithm>

using namespace kollo2;

namespace {
TEST_F(WindowTest, LinearVertexFogBlendsTowardsTheFogColourByDepth)
{
    // Linear fog runs from no fog at start to the full fog colour at end.
    const float start = 100.0f, end = 500.0f;
    const float depths[] = {50.0f, 200.0f, 300.0f, 450.0f, 600.0f};
    // A vertical field of view of pi/3 radians with the frame's aspect ratio.
    const Matrix4 projection = Matrix4::PerspectiveFovLH(1.0471976f, float(FrameWidth) / FrameHeight, 1.0f, 1000.0f);
    // Quads of the same screen size at every depth, left to right.
    auto screenX = [](int i) { return 16.0f + 32.0f * i; };
    const float screenY = 40.0f, half = 10.0f;

    Image image = Frame("fog", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        d.SetTransform(TransformType::Projection, projection);
        d.SetRenderState(RenderState::Lighting, 0);
        d.SetRenderState(RenderState::FogEnable, 1);
        d.SetState(RenderState::FogVertexMode, FogMode::Linear);
        d.SetRenderState(RenderState::FogColor, MakeColor(255, 0, 0, 255));
        d.SetRenderState(RenderState::FogStart, FloatState(start));
        d.SetRenderState(RenderState::FogEnd, FloatState(end));
        const PackedColor color = MakeColor(255, 255, 200, 0);
        for (int i = 0; i < 5; ++i) {
            float z = depths[i];
            // Unproject the screen rectangle to this depth.
            float sx = projection.m[0][0], sy = projection.m[1][1];
            auto world = [&](float px, float py) {
                // Pixel to normalized device coordinates with y flipped; scaling by z over the
                // projection's scale puts the corner where the perspective divide by z brings it
                // back to that pixel.
                float nx = px / FrameWidth * 2.0f - 1.0f, ny = 1.0f - py / FrameHeight * 2.0f;
                return WorldVertex{nx * z / sx, ny * z / sy, z, color, 0, 0};
            };
            float x = screenX(i);
            WorldVertex v[4] = {world(x - half, screenY - half), world(x + half, screenY - half),
                                world(x - half, screenY + half), world(x + half, screenY + half)};
            d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, v);
        }
        // A pre-transformed quad, whose colour must come through unfogged.
        auto screen = ScreenQuad(60, 80, 100, 110, color);
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, screen.data());
    });

    for (int i = 0; i < 5; ++i) {
        // f is 1 for no fog and 0 for full fog; e.g. depth 200 gives (500-200)/400 = 0.75, so red
        // 191, green 150 and blue 64; depths 50 and 600 clamp to 1 and 0.
        double f = std::clamp((end - depths[i]) / (end - start), 0.0f, 1.0f);
        Rgb expected{255 * f, 200 * f, 255 * (1 - f)};
        ExpectPixelNear(image, static_cast<int>(screenX(i)), static_cast<int>(screenY), expected, 2.0,
                        "fogged quad at depth " + std::to_string(depths[i]));
    }
    // Tolerance 0: the screen quad must keep its exact vertex colour.
    ExpectPixelNear(image, 80, 95, {255, 200, 0}, 0.0, "screen quad");
}
} // namespace
