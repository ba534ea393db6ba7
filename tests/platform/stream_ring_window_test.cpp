// Draws streamed through the device go round its vertex and index rings many
// times in a frame; every draw must still show its own vertices, and the next
// frames, which come round to storage the last one used, as well.
#include "support/window_fixture.h"

#include <vector>

using namespace kollo2;

namespace {
constexpr int Columns = 40;

PackedColor ColumnColor(int column, int frame)
{
    return MakeColor(255, (column * 6 + frame * 50) % 256, 255 - column * 6, (column * 37 + frame * 11) % 256);
}

TEST_F(WindowTest, DrawsGoingRoundTheStreamRingsKeepTheirOwnVertices)
{
    // About 200 KB of triangles off the screen with each column: five columns
    // fill a ring, so a frame goes round it eight times.
    std::vector<ScreenVertex> offScreen(3 * 2400, ScreenVertex{-50.0f, -50.0f, 0.5f, 1.0f, 0, 0.0f, 0.0f});
    for (int frame = 0; frame < 3; ++frame) {
        Image image = Frame("stream_ring", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
            UseDiffuseOnly(d);
            d.SetRenderState(RenderState::AlphaFunc, static_cast<uint32_t>(CompareFunc::Always));
            for (int column = 0; column < Columns; ++column) {
                // A state change between columns sends each as a draw of its own.
                d.SetRenderState(RenderState::AlphaTestEnable, column % 2);
                d.DrawPrimitiveUP(PrimitiveType::TriangleList, 2400, offScreen.data());
                auto quad = ScreenQuad(4.0f * column, 0.0f, 4.0f * column + 4, FrameHeight, ColumnColor(column, frame));
                d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
            }
        });
        for (int column = 0; column < Columns; ++column) {
            const PackedColor c = ColumnColor(column, frame);
            ExpectPixelNear(image, 4 * column + 2, FrameHeight / 2,
                            {double((c >> 16) & 0xff), double((c >> 8) & 0xff), double(c & 0xff)}, 1.0,
                            "column " + std::to_string(column) + " of frame " + std::to_string(frame));
        }
    }
}
} // namespace
