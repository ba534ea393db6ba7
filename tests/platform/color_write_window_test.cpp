// The colour-write state picks the channels a draw writes; with none the draw
// still lays down its depth, and a clear still clears whole pixels.
#include "support/window_fixture.h"

using namespace kollo2;

namespace {
struct ColorWriteCase {
    uint32_t channels;
    Rgb expected; // a white quad over a clear of (0, 0, 128)
};

TEST_F(WindowTest, OnlyTheChosenChannelsAreWritten)
{
    const ColorWriteCase cases[] = {
        {ColorWriteAll, {255, 255, 255}},
        {0, {0, 0, 128}},
        // The clear before this one comes after a draw that wrote no channel.
        {ColorWriteRed, {255, 0, 128}},
        {ColorWriteGreen | ColorWriteBlue, {0, 255, 255}},
    };
    for (const ColorWriteCase& c : cases) {
        Image image = Frame("color_write", MakeColor(255, 0, 0, 128), [&](GlDevice& d) {
            UseDiffuseOnly(d);
            d.SetRenderState(RenderState::ColorWriteEnable, c.channels);
            auto quad = ScreenQuad(10, 10, 150, 110, MakeColor(255, 255, 255, 255));
            d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
        });
        ExpectPixelNear(image, 80, 60, c.expected, 1.0, "channels " + std::to_string(c.channels));
        ExpectPixelNear(image, 5, 5, {0, 0, 128}, 1.0, "the clear beside the quad");
    }
}

TEST_F(WindowTest, ADrawWithoutColourStillHidesWhatLiesBehindIt)
{
    Image image = Frame("depth_without_colour", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        UseDiffuseOnly(d);
        d.SetRenderState(RenderState::ZEnable, 1);
        d.SetRenderState(RenderState::ZWriteEnable, 1);
        d.SetRenderState(RenderState::ColorWriteEnable, 0);
        auto front = ScreenQuad(10, 10, 80, 110, MakeColor(255, 255, 0, 0), 0.2f);
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, front.data());
        d.SetRenderState(RenderState::ColorWriteEnable, ColorWriteAll);
        auto behind = ScreenQuad(10, 10, 150, 110, MakeColor(255, 0, 255, 0), 0.6f);
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, behind.data());
    });
    ExpectPixelNear(image, 40, 60, {0, 0, 0}, 1.0, "behind the colourless quad");
    ExpectPixelNear(image, 120, 60, {0, 255, 0}, 1.0, "beside it");
}
} // namespace
