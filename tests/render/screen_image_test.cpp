/*
 * Checks the screen image, the loading screen and the brightness ramp against a recording device.
 * A screen image is created once, which enters its picture in a texture cache. It is then drawn as
 * a four-vertex triangle strip with its own blend and texture stage states, and afterwards the
 * device is left with blending off and depth on. The loading screen draws a full picture and a
 * progress bar inside one Clear, BeginScene, EndScene and Present. Brightness sets one gamma ramp
 * on all three channels.
 */
#include "render/screen_image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/recording_device.h"
#include "render/brightness.h"
#include "render/loading_screen.h"
#include "support/expected_states.h"

using namespace kollo2;

namespace {
const std::string kRender = FIXTURES_DIR "/render";

struct Corner { float x, y, u, v; };

// Corners come in strip order: top left, top right, bottom left, bottom right; positions are
// compared within 1e-3 and texture coordinates exactly.
void ExpectQuad(const RecordedDraw& draw, std::initializer_list<Corner> corners)
{
    ASSERT_EQ(draw.VertexCount(), 4u);
    size_t i = 0;
    for (const Corner& c : corners) {
        SCOPED_TRACE(i);
        const ScreenVertex& v = draw.Vertex<ScreenVertex>(i++);
        EXPECT_NEAR(v.x, c.x, 1e-3f);
        EXPECT_NEAR(v.y, c.y, 1e-3f);
        EXPECT_EQ(v.u, c.u);
        EXPECT_EQ(v.v, c.v);
    }
}
} // namespace

TEST(ScreenImage, DrawsAScaledStripWithItsColourAndStates)
{
    RecordingDevice device;
    TextureCache cache(10, kRender);
    ScreenImage image;
    // With the scale (2, 3), the values 100 and 50 become the centre (200, 150) and the half sizes
    // 20 and 10 become 40 and 30, which gives x 160..240 and y 120..180 below; 0.5 is the depth.
    CreateScreenImage(device, cache, image, 100, 0.5f, 50, 20, 10, "red_4x2.bmp",
                      {10.9f, 300.0f, -1.5f, 128.7f, TextureFilter::Point, TextureFilter::Linear,
                       TextureFilter::Point, 1, TextureFormat::A8R8G8B8});
    // Depth testing is switched on before the draw, so the check after it shows what the draw
    // leaves behind.
    device.state.renderStates[size_t(RenderState::ZEnable)] = 1;
    DrawScreenImage(device, cache, image, {2.0f, 3.0f});
    ASSERT_EQ(device.draws.size(), 1u);
    const RecordedDraw& draw = device.draws[0];
    EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
    EXPECT_EQ(draw.primitiveCount, 2u);
    ExpectQuad(draw, {{160, 120, 0, 0}, {240, 120, 1, 0}, {160, 180, 0, 1}, {240, 180, 1, 1}});
    const ScreenVertex& v = draw.Vertex<ScreenVertex>(0);
    EXPECT_EQ(v.z, 0.5f);
    EXPECT_EQ(v.rhw, 1.0f);
    // Truncated, each component cut to 8 bits: 300 -> 44, -1.5 -> -1 -> 255.
    EXPECT_EQ(v.color, MakeColor(128, 10, 44, 255));
    // The picture entered at creation sits in slot 0, and that texture is bound for the draw.
    EXPECT_EQ(draw.state.texture, cache.Slot(0));
    EXPECT_NE(draw.state.texture, nullptr);
    ExpectStates(draw.state, {{RenderState::ZEnable, false},
                              {RenderState::Lighting, false},
                              {RenderState::AlphaBlendEnable, true},
                              {RenderState::SrcBlend, Blend::SrcAlpha},
                              {RenderState::DestBlend, Blend::InvSrcAlpha},
                              {TextureStageState::MipFilter, TextureFilter::Point},
                              {TextureStageState::MinFilter, TextureFilter::Linear},
                              {TextureStageState::ColorOp, TextureOp::Modulate},
                              {TextureStageState::AlphaOp, TextureOp::Modulate},
                              {TextureStageState::AlphaArg1, TextureArg::Texture}});
    // Once the image is drawn, the device keeps blending off and depth writing and testing on.
    ExpectStates(device.state, {{RenderState::AlphaBlendEnable, false},
                                {RenderState::ZWriteEnable, true},
                                {RenderState::ZEnable, true}});
}

TEST(ScreenImage, FollowsTurnedAxesAndIsSkippedUntilReady)
{
    RecordingDevice device;
    TextureCache cache(10, kRender);
    ScreenImage image;
    // An image that was never created draws nothing.
    DrawScreenImage(device, cache, image, {});
    EXPECT_TRUE(device.draws.empty());
    CreateScreenImage(device, cache, image, 100, 0, 100, 20, 10, "missing.bmp",
                      {255, 255, 255, 255, TextureFilter::Linear, TextureFilter::Linear, TextureFilter::Linear, 1,
                       TextureFormat::R8G8B8});
    // Turned axes: the half width goes with x and the half height with y.
    image.firstAxis = {0, 1, 0};
    image.secondAxis = {-1, 0, 0};
    DrawScreenImage(device, cache, image, {});
    ASSERT_EQ(device.draws.size(), 1u);
    ExpectQuad(device.draws[0], {{120, 90, 0, 0}, {120, 110, 1, 0}, {80, 90, 0, 1}, {80, 110, 1, 1}});
    // A missing picture still draws the quad, only with no texture bound.
    EXPECT_EQ(device.draws[0].state.texture, nullptr); // the picture is missing
}

TEST(LoadingScreen, DrawsThePictureAndABarGrowingFromTheLeft)
{
    struct Case { float progress; float left, right; };
    // The bar starts at 17 and ends at 17 + 966 × progress in a 1000-wide layout, so 0.5 gives 500
    // and 1 gives 983.
    for (const Case& c : {Case{0.0f, 17, 17}, Case{0.5f, 17, 500}, Case{1.0f, 17, 983}}) {
        SCOPED_TRACE(c.progress);
        RecordingDevice device(800, 600);
        TextureCache cache(10, kRender);
        DrawLoadingScreen(&device, cache, "grey_8x8.jpg", c.progress, ScaleForWidth(800));
        ASSERT_EQ(device.draws.size(), 2u);
        // ScaleForWidth(800) shrinks the 1000 by 750 layout by 0.8 to fit the 800-wide screen.
        const float s = 0.8f;
        ExpectQuad(device.draws[0], {{0, 0, 0, 0}, {1000 * s, 0, 1, 0}, {0, 750 * s, 0, 1}, {1000 * s, 750 * s, 1, 1}});
        ExpectQuad(device.draws[1], {{c.left * s, 717 * s, 0, 0}, {c.right * s, 717 * s, 1, 0},
                                     {c.left * s, 733 * s, 0, 1}, {c.right * s, 733 * s, 1, 1}});
        EXPECT_EQ(device.draws[0].Vertex<ScreenVertex>(0).color, MakeColor(255, 255, 255, 255));
        EXPECT_EQ(device.draws[1].Vertex<ScreenVertex>(0).color, MakeColor(150, 25, 25, 255));
        EXPECT_EQ(device.draws[1].Vertex<ScreenVertex>(0).z, 0.9f);
        EXPECT_NE(device.draws[0].state.texture, nullptr);
        EXPECT_EQ(device.draws[1].state.texture, nullptr); // no blue.bmp among the fixtures
        // The clear must come straight before BeginScene, and the frame must end with EndScene and
        // then Present.
        auto clear = std::find(device.calls.begin(), device.calls.end(), "Clear 3 0");
        ASSERT_NE(clear, device.calls.end());
        EXPECT_EQ(*(clear + 1), "BeginScene");
        EXPECT_EQ(device.calls.back(), "Present");
        EXPECT_EQ(device.calls[device.calls.size() - 2], "EndScene");
        // Registered once, with one mip level.
        EXPECT_EQ(cache.Count(), 2);
        EXPECT_EQ(static_cast<const RecordingTexture*>(cache.Slot(0))->MipLevels(), 1);
    }
    TextureCache cache(10, kRender);
    // With no device, nothing is entered in the cache.
    DrawLoadingScreen(nullptr, cache, "grey_8x8.jpg", 1.0f, {}); // no device yet: nothing happens
    EXPECT_EQ(cache.Count(), 0);
}

TEST(Brightness, SetsTheSameRampOfITimesBOnEveryChannel)
{
    RecordingDevice device;
    SetBrightness(device, 200);
    EXPECT_EQ(device.gamma.red[0], 0);
    // Each entry is its index times the brightness: entry 1 is 200 and entry 255 is 255 × 200 =
    // 51000.
    EXPECT_EQ(device.gamma.red[1], 200);
    EXPECT_EQ(device.gamma.red[255], 51000);
    EXPECT_EQ(device.gamma.green, device.gamma.red);
    EXPECT_EQ(device.gamma.blue, device.gamma.red);
    EXPECT_EQ(BrightnessRamp(255).red[255], 65025);
    // A brightness of 0 gives a ramp of all zeros.
    EXPECT_EQ(BrightnessRamp(0), GammaRamp{});
}
