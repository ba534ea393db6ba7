// Texture stage 0: modulate 1x, 2x and 4x of texture and diffuse (clamped),
// selection, and opaque white read from an empty stage.
#include "support/window_fixture.h"

#include <algorithm>
#include <cmath>

using namespace kollo2;

namespace {
struct StageCase {
    const char* name;
    TextureOp op;
    double scale; // 0: select argument 1 (the texture)
};

TEST_F(WindowTest, StageOperationsCombineTextureAndDiffuse)
{
    const StageCase cases[] = {{"select texture", TextureOp::SelectArg1, 0},
                               {"modulate", TextureOp::Modulate, 1},
                               {"modulate 2x", TextureOp::Modulate2x, 2},
                               {"modulate 4x", TextureOp::Modulate4x, 4}};
    const int texel[3] = {100, 60, 200};
    const int diffuse[3] = {200, 128, 64};
    auto texture = device->CreateTexture(SolidImage(4, 4, 100, 60, 200, 96), 1);
    ASSERT_TRUE(texture);

    Image image = Frame("modulate", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        d.SetRenderState(RenderState::ZEnable, 0);
        d.SetTexture(0, texture.get());
        d.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
        d.SetStage0(TextureStageState::ColorArg2, TextureArg::Diffuse);
        d.SetStage0(TextureStageState::AlphaArg1, TextureArg::Texture);
        d.SetStage0(TextureStageState::AlphaArg2, TextureArg::Diffuse);
        for (int i = 0; i < 4; ++i) {
            d.SetStage0(TextureStageState::ColorOp, cases[i].op);
            d.SetStage0(TextureStageState::AlphaOp, cases[i].op);
            auto quad = ScreenQuad(10.0f + 36 * i, 10, 40.0f + 36 * i, 50,
                                   MakeColor(255, diffuse[0], diffuse[1], diffuse[2]));
            d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
        }
        // Nothing bound: the texture argument reads opaque white.
        d.SetTexture(0, nullptr);
        d.SetStage0(TextureStageState::ColorOp, TextureOp::Modulate);
        auto quad = ScreenQuad(10, 70, 40, 100, MakeColor(255, diffuse[0], diffuse[1], diffuse[2]));
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
    });

    for (int i = 0; i < 4; ++i) {
        double out[3];
        for (int c = 0; c < 3; ++c)
            out[c] = cases[i].scale == 0 ? texel[c]
                                         : std::min(255.0, texel[c] * diffuse[c] / 255.0 * cases[i].scale);
        ExpectPixelNear(image, 25 + 36 * i, 30, {out[0], out[1], out[2]}, 1.5, cases[i].name);
    }
    ExpectPixelNear(image, 25, 85, {double(diffuse[0]), double(diffuse[1]), double(diffuse[2])}, 1.0,
                    "modulate without a texture");
}

TEST_F(WindowTest, FlatShadingTakesEachTrianglesFirstVertex)
{
    const PackedColor colors[4] = {MakeColor(255, 255, 0, 0), MakeColor(255, 0, 255, 0), MakeColor(255, 0, 0, 255),
                                   MakeColor(255, 255, 255, 0)};
    Image image = Frame("flat_shading", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        UseDiffuseOnly(d);
        d.SetState(RenderState::ShadeMode, ShadeMode::Flat);
        auto quad = ScreenQuad(20, 20, 140, 100, 0);
        for (int i = 0; i < 4; ++i)
            quad[i].color = colors[i];
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
    });
    // Strip triangles (v0, v1, v2) and (v1, v3, v2): above and below the
    // diagonal from the top right to the bottom left corner.
    ExpectPixelNear(image, 40, 35, {255, 0, 0}, 0.0, "first triangle");
    ExpectPixelNear(image, 120, 85, {0, 255, 0}, 0.0, "second triangle");
}
} // namespace

namespace {
TEST_F(WindowTest, MinifiedTextureReadsItsAveragedMipLevels)
{
    // A checker of single red and blue texels, drawn eight times smaller:
    // the mip levels made for it are an even purple; level 0 alone would show
    // single texels of red or blue.
    Image checker;
    checker.width = checker.height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool red = (x + y) % 2 == 0;
            checker.rgba.insert(checker.rgba.end(), {uint8_t(red ? 255 : 0), 0, uint8_t(red ? 0 : 255), 255});
        }
    auto texture = device->CreateTexture(checker, 0);
    ASSERT_TRUE(texture);
    Image image = Frame("minified_checker", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        d.SetRenderState(RenderState::ZEnable, 0);
        d.SetTexture(0, texture.get());
        d.SetStage0(TextureStageState::ColorOp, TextureOp::SelectArg1);
        d.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
        d.SetStage0(TextureStageState::MinFilter, TextureFilter::Linear);
        d.SetStage0(TextureStageState::MagFilter, TextureFilter::Linear);
        d.SetStage0(TextureStageState::MipFilter, TextureFilter::Linear);
        auto quad = ScreenQuad(20, 20, 28, 28, MakeColor(255, 255, 255, 255));
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
    });
    for (int y = 21; y < 27; y += 2)
        for (int x = 21; x < 27; x += 2)
            ExpectPixelNear(image, x, y, {127.5, 0, 127.5}, 3.0, "an even purple");
}
} // namespace
