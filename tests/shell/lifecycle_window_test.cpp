// Device reset, lost-device answers, textures across resets and deletion,
// and the window-free helpers: letterboxing and triangle-list conversion.
#include "support/window_fixture.h"

#include <algorithm>

#include "platform/gl_letterbox.h"

using namespace kollo2;

namespace {
// Each row gives whether a loss was reported, whether the window is minimised and whether it has
// focus. No reported loss gives Ok whatever the window state. A loss while minimised or unfocused
// gives Lost, even when minimised and focused. Only a loss with the window restored and focused
// gives NotReset. The three flags are streamed so a failure names its row, for example "101".
TEST(CooperativeLevel, LostWhileAwayThenWaitsForReset)
{
    struct Case {
        bool lossReported, minimised, focused;
        DeviceStatus expected;
    };
    const Case cases[] = {{false, false, true, DeviceStatus::Ok},   {false, true, false, DeviceStatus::Ok},
                          {true, true, false, DeviceStatus::Lost},  {true, true, true, DeviceStatus::Lost},
                          {true, false, false, DeviceStatus::Lost}, {true, false, true, DeviceStatus::NotReset}};
    for (const Case& c : cases)
        EXPECT_EQ(CooperativeLevel(c.lossReported, c.minimised, c.focused), c.expected)
            << c.lossReported << c.minimised << c.focused;
}

TEST(Letterbox, FitsTheBackBufferCentredWithBars)
{
    EXPECT_EQ(LetterboxRect(800, 600, 800, 600), (PixelRect{0, 0, 800, 600}));
    // The expected rectangles match scaling by the smaller ratio and centring. Here min(1920/800,
    // 1080/600) = 1.8 gives 1440x1080, with (1920 − 1440) / 2 = 240 of bar on each side.
    EXPECT_EQ(LetterboxRect(800, 600, 1920, 1080), (PixelRect{240, 0, 1440, 1080}));
    // Here min(2, 2.13) = 2 gives 1280x960, with (1024 − 960) / 2 = 32 above and below.
    EXPECT_EQ(LetterboxRect(640, 480, 1280, 1024), (PixelRect{0, 32, 1280, 960}));
    // A zero-sized window gives an empty rectangle instead of dividing by zero.
    EXPECT_EQ(LetterboxRect(1024, 768, 0, 0), (PixelRect{0, 0, 0, 0}));
}

TEST(TriangleList, StripsAndFansKeepFirstVertexAndWinding)
{
    auto identity = [](uint32_t k) { return k; };
    std::vector<uint32_t> strip, fan, list;
    AppendTriangleList(PrimitiveType::TriangleStrip, 3, identity, 10, strip);
    AppendTriangleList(PrimitiveType::TriangleFan, 3, identity, 0, fan);
    AppendTriangleList(PrimitiveType::TriangleList, 2, identity, 0, list);
    // The strip's indices start at 10, the value passed as the fourth argument. Every second
    // triangle swaps its last two vertices, as in 11, 13, 12, so all triangles keep the same
    // winding.
    EXPECT_EQ(strip, (std::vector<uint32_t>{10, 11, 12, 11, 13, 12, 12, 13, 14}));
    // The fan's hub, vertex 0, is placed last in each triangle.
    EXPECT_EQ(fan, (std::vector<uint32_t>{1, 2, 0, 2, 3, 0, 3, 4, 0}));
    EXPECT_EQ(list, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
}

// The states set here all differ from the defaults, so each check after Reset shows it was
// restored. The texture is made before Reset and used after it.
TEST_F(WindowTest, ResetRestoresDefaultsResizesAndKeepsTextures)
{
    auto texture = device->CreateTexture(SolidImage(8, 8, 10, 220, 30, 255), 0);
    ASSERT_TRUE(texture);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetState(RenderState::CullMode, Cull::None);
    device->SetTransform(TransformType::World, Matrix4::Translation(1, 2, 3));

    PresentParameters small;
    small.width = 64;
    small.height = 48;
    ASSERT_TRUE(device->Reset(small));
    EXPECT_EQ(device->BackBufferWidth(), 64);
    EXPECT_EQ(device->BackBufferHeight(), 48);
    EXPECT_EQ(device->GetRenderState(RenderState::Lighting), 1u);
    EXPECT_EQ(device->GetRenderState(RenderState::CullMode), static_cast<uint32_t>(Cull::CounterClockwise));
    EXPECT_EQ(device->GetTransform(TransformType::World), Matrix4::Identity());
    Image none;
    // Reset discards the last presented frame, so a read must fail until Present runs again.
    EXPECT_FALSE(device->ReadPixels(none)) << "nothing presented since the reset";

    device->Clear(ClearTarget | ClearZBuffer, MakeColor(0, 0, 0, 0), 1.0f);
    device->BeginScene();
    device->SetTexture(0, texture.get());
    device->SetStage0(TextureStageState::ColorOp, TextureOp::SelectArg1);
    auto quad = ScreenQuad(0, 0, 64, 48, MakeColor(255, 255, 255, 255));
    device->DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
    device->EndScene();
    device->Present();
    Image image;
    ASSERT_TRUE(device->ReadPixels(image));
    SaveScreenshot(image, "after_reset");
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 48);
    // The quad covers the whole 64x48 buffer, so the centre pixel must match the texture's colour
    // exactly.
    ExpectPixelNear(image, 32, 24, {10, 220, 30}, 0.0, "texture made before the reset");
}

TEST_F(WindowTest, LostDeviceAnswersUntilReset)
{
    EXPECT_EQ(device->TestCooperativeLevel(), DeviceStatus::Ok);
    device->NotifyLost();
    // Either Lost or NotReset passes here; only Ok is rejected.
    EXPECT_NE(device->TestCooperativeLevel(), DeviceStatus::Ok);
    PresentParameters params;
    params.width = FrameWidth;
    params.height = FrameHeight;
    ASSERT_TRUE(device->Reset(params));
    EXPECT_EQ(device->TestCooperativeLevel(), DeviceStatus::Ok);
}

TEST_F(WindowTest, QueuedDrawsKeepTheirStateAndTexture)
{
    // Sprites drawn one call at a time may be queued; a texture freed before
    // the frame is presented, and states changed between draws, must still
    // give each draw what was in force when it was made.
    auto red = device->CreateTexture(SolidImage(2, 2, 255, 0, 0, 255), 1);
    auto blue = device->CreateTexture(SolidImage(2, 2, 0, 0, 255, 255), 1);
    Image image = Frame("queued_draws", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        d.SetStage0(TextureStageState::ColorOp, TextureOp::SelectArg1);
        d.SetTexture(0, red.get());
        auto left = ScreenQuad(0, 0, 40, 120, 0);
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, left.data());
        d.SetTexture(0, blue.get());
        auto middle = ScreenQuad(40, 0, 80, 120, 0);
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, middle.data());
        // Freed after the middle quad was drawn, so that quad must still come out blue.
        blue.reset();
        // The freed texture is no longer bound: the stage reads white.
        auto right = ScreenQuad(80, 0, 120, 120, 0);
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, right.data());
        d.SetTexture(0, red.get());
        // SelectArg2 with Diffuse takes the vertex colour, so the red texture still bound is
        // ignored and the quad is green.
        d.SetStage0(TextureStageState::ColorOp, TextureOp::SelectArg2);
        d.SetStage0(TextureStageState::ColorArg2, TextureArg::Diffuse);
        auto last = ScreenQuad(120, 0, 160, 120, MakeColor(255, 0, 255, 0));
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, last.data());
    });
    ExpectPixelNear(image, 20, 60, {255, 0, 0}, 0.0, "red texture");
    ExpectPixelNear(image, 60, 60, {0, 0, 255}, 0.0, "blue texture freed after its draw");
    ExpectPixelNear(image, 100, 60, {255, 255, 255}, 0.0, "after the bound texture was freed");
    ExpectPixelNear(image, 140, 60, {0, 255, 0}, 0.0, "diffuse selected");
}
} // namespace

namespace {
TEST_F(WindowTest, IndexedAndVertexBufferDrawsUseTheirOwnVertices)
{
    const PackedColor green = MakeColor(255, 0, 255, 0), blue = MakeColor(255, 0, 0, 255);
    const ScreenVertex vertices[4] = {{10, 10, 0.5f, 1, green, 0, 0},
                                      {70, 10, 0.5f, 1, green, 0, 0},
                                      {10, 110, 0.5f, 1, green, 0, 0},
                                      {70, 110, 0.5f, 1, green, 0, 0}};
    // The second triangle names a vertex that does not exist: it is dropped.
    const uint32_t indices[6] = {0, 1, 2, 1, 3, 9};
    // Eight vertices are made, and only the second half, slots 4 to 7, is filled with the blue
    // quad.
    auto buffer = device->CreateVertexBuffer(VertexFormat::Screen, 8);
    auto* stored = reinterpret_cast<ScreenVertex*>(buffer->Lock());
    auto right = ScreenQuad(90, 10, 150, 110, blue);
    std::copy(right.begin(), right.end(), stored + 4);
    buffer->Unlock();

    Image image = Frame("indexed_and_buffer", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        UseDiffuseOnly(d);
        d.DrawIndexedPrimitiveUP(PrimitiveType::TriangleList, 4, 2, VertexFormat::Screen, vertices, indices);
        // Starts at vertex 4 and draws two strip triangles, so only the filled half is used.
        d.DrawPrimitive(*buffer, PrimitiveType::TriangleStrip, 4, 2);
    });
    ExpectPixelNear(image, 20, 20, {0, 255, 0}, 0.0, "indexed triangle");
    ExpectPixelNear(image, 60, 100, {0, 0, 0}, 0.0, "triangle with a missing vertex");
    ExpectPixelNear(image, 120, 60, {0, 0, 255}, 0.0, "quad from the vertex buffer's second half");
}
} // namespace
