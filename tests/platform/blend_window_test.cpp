// Alpha test against the reference with each compare function, and blending
// with the source and destination factors.
#include "support/window_fixture.h"

#include <algorithm>

using namespace kollo2;

namespace {
// One row of the alpha test: the expected pass for each of the three alphas.
struct AlphaTestCase {
    CompareFunc func;
    bool pass[3]; // for alpha 99, 100, 101 against reference 100
};

TEST_F(WindowTest, AlphaTestComparesAlphaWithTheReference)
{
    // Six rows in draw order, each tried with the reference at 100; Never lets none through.
    const AlphaTestCase cases[] = {{CompareFunc::GreaterEqual, {false, true, true}},
                                   {CompareFunc::Greater, {false, false, true}},
                                   {CompareFunc::Less, {true, false, false}},
                                   {CompareFunc::Equal, {false, true, false}},
                                   {CompareFunc::NotEqual, {true, false, true}},
                                   {CompareFunc::Never, {false, false, false}}};
    const int alphas[3] = {99, 100, 101};
    // Cleared to black with alpha 255; a quad that passes the test paints green.
    Image image = Frame("alpha_test", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        UseDiffuseOnly(d);
        d.SetRenderState(RenderState::AlphaTestEnable, 1);
        d.SetRenderState(RenderState::AlphaRef, 100);
        // Row r spans y 5+18r to 18+18r and column c spans x 10+40c to 40+40c; e.g. row 1, column
        // 2 covers x 90 to 120 and y 23 to 36.
        for (int row = 0; row < 6; ++row) {
            d.SetState(RenderState::AlphaFunc, cases[row].func);
            for (int col = 0; col < 3; ++col) {
                auto quad = ScreenQuad(10.0f + 40 * col, 5.0f + 18 * row, 40.0f + 40 * col, 18.0f + 18 * row,
                                       MakeColor(alphas[col], 0, 255, 0));
                d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
            }
        }
    });
    // Samples at x 25+40c, y 11+18r, inside each quad; only green is checked, 255 if drawn and 0
    // if rejected.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(PixelAt(image, 25 + 40 * col, 11 + 18 * row)[1], cases[row].pass[col] ? 255 : 0)
                << "compare function " << static_cast<int>(cases[row].func) << " with alpha " << alphas[col];
}

struct BlendCase {
    const char* name;
    Blend src, dest;
};

// Reference blend factor for one channel, with src holding red, green, blue and alpha and dst red,
// green and blue, all 0 to 255; any factor not listed counts as 1.
double Factor(Blend b, const int src[4], const int dst[3], int channel)
{
    double sa = src[3] / 255.0;
    switch (b) {
    case Blend::Zero: return 0;
    case Blend::One: return 1;
    case Blend::SrcColor: return src[channel] / 255.0;
    case Blend::InvSrcColor: return 1 - src[channel] / 255.0;
    case Blend::SrcAlpha: return sa;
    case Blend::InvSrcAlpha: return 1 - sa;
    case Blend::DestColor: return dst[channel] / 255.0;
    case Blend::InvDestColor: return 1 - dst[channel] / 255.0;
    default: return 1;
    }
}

TEST_F(WindowTest, BlendingCombinesSourceAndDestinationByTheirFactors)
{
    // Each case blends the same source quad over the cleared background under one pair of source
    // and destination factors.
    const BlendCase cases[] = {{"alpha", Blend::SrcAlpha, Blend::InvSrcAlpha},
                               {"additive", Blend::SrcAlpha, Blend::One},
                               {"add", Blend::One, Blend::One},
                               {"multiply", Blend::DestColor, Blend::Zero},
                               {"source colour", Blend::SrcColor, Blend::InvSrcColor}};
    // Red 255, green 100, blue 40, alpha 64, so SrcAlpha is about 0.25.
    const int src[4] = {255, 100, 40, 64};
    const int dst[3] = {20, 90, 200};
    // Clearing to dst makes it the destination colour under every quad.
    Image image = Frame("alpha_blend", MakeColor(255, dst[0], dst[1], dst[2]), [&](GlDevice& d) {
        UseDiffuseOnly(d);
        d.SetRenderState(RenderState::AlphaBlendEnable, 1);
        for (int i = 0; i < 5; ++i) {
            d.SetState(RenderState::SrcBlend, cases[i].src);
            d.SetState(RenderState::DestBlend, cases[i].dest);
            // Quad i covers x 5+30i to 30+30i and y 30 to 90, and is sampled at x 17+30i, y 60.
            auto quad = ScreenQuad(5.0f + 30 * i, 30, 30.0f + 30 * i, 90, MakeColor(src[3], src[0], src[1], src[2]));
            d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
        }
    });
    // Expected channel is src times its factor plus dst times its factor, capped at 255; e.g.
    // "alpha" green is 100*0.251 + 90*0.749, about 92.5.
    for (int i = 0; i < 5; ++i) {
        double out[3];
        for (int c = 0; c < 3; ++c)
            out[c] = std::min(255.0, src[c] * Factor(cases[i].src, src, dst, c)
                                         + dst[c] * Factor(cases[i].dest, src, dst, c));
        ExpectPixelNear(image, 17 + 30 * i, 60, {out[0], out[1], out[2]}, 1.5, cases[i].name);
    }
    // The corner lies outside every quad and must keep the clear colour exactly.
    ExpectPixelNear(image, 2, 2, {double(dst[0]), double(dst[1]), double(dst[2])}, 0.0, "background");
}
} // namespace
