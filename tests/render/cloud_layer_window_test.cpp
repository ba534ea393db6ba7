// The cloud layer on the real device: leaving out the part the floor covers
// must not change the picture.
#include "support/window_fixture.h"

#include <cstdlib>

#include "render/cloud_layer.h"
#include "support/slab_mesh.h"

using namespace kollo2;

TEST_F(WindowTest, CloudsLeftOutUnderTheFloorLeaveTheFrameAsItWas)
{
    TextureCache sprites(10, DATA_DIR "/textures");
    CloudLayer layer;
    InitCloudLayer(layer, *device, sprites, "cloud4.jpg", {1050, 0, 1050}, 3000, -300, 3.5f, 0.01f, 0.02f);
    layer.offsetU = 0.3f;
    layer.offsetV = 0.7f;
    const XMesh floor = FloorSlab();
    // Over the floor's far corner looking out past it: sky and floor both fill
    // a good part of the view, their border running across it.
    const Matrix4 view = Matrix4::LookAtLH({1500, 900, 1300}, {1950, 0, 1850}, {0, 1, 0});
    const Matrix4 projection = Matrix4::PerspectiveFovLH(0.7853982f, float(FrameWidth) / FrameHeight, 10.0f, 8000.0f);
    PlaneRect hidden{};
    ASSERT_TRUE(PlaneHiddenBySlab(floor, view, projection, layer.height, hidden));

    auto frame = [&](const std::string& name, bool clouds, const PlaneRect* leftOut) {
        return Frame(name, MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
            d.SetTransform(TransformType::View, view);
            d.SetTransform(TransformType::Projection, projection);
            d.SetState(RenderState::Lighting, false);
            std::string last;
            if (clouds)
                DrawCloudLayer(layer, d, sprites, last, leftOut);
            d.SetState(RenderState::ZEnable, true);
            d.SetState(RenderState::ZWriteEnable, true);
            DrawMesh(d, floor, last);
        });
    };
    const Image floorOnly = frame("clouds_none", false, nullptr);
    const Image whole = frame("clouds_whole", true, nullptr);
    const Image around = frame("clouds_around_the_floor", true, &hidden);

    int sky = 0, changed = 0;
    for (int y = 0; y < FrameHeight; ++y) {
        for (int x = 0; x < FrameWidth; ++x) {
            const auto bare = PixelAt(floorOnly, x, y), a = PixelAt(whole, x, y), b = PixelAt(around, x, y);
            sky += bare[0] == 0 && bare[1] == 0 && bare[2] == 0;
            // Other triangles may round a texture coordinate the other way.
            for (int c = 0; c < 3; ++c)
                changed += std::abs(a[c] - b[c]) > 1;
        }
    }
    const int pixels = FrameWidth * FrameHeight;
    EXPECT_GT(sky, pixels / 5) << "the view should show much sky";
    EXPECT_LT(sky, pixels * 4 / 5) << "the view should show much floor";
    EXPECT_EQ(changed, 0);
}
