/*
 * A global gtest environment opens one window and GL device for the whole program, or leaves the
 * reason in openError; each WindowTest then asserts the device exists, makes the window current
 * and resets it. Frame draws through the device and reads the result back. The free helpers check
 * pixels, save screenshots and build quads, stage settings and solid textures.
 */
#include "support/window_fixture.h"

#include <cmath>
#include <filesystem>

#include "platform/image_encode.h"

namespace kollo2 {

std::unique_ptr<GameWindow> WindowTest::window;
std::unique_ptr<GlDevice> WindowTest::device;
std::string WindowTest::openError;

namespace {
// Both the first Create and each test's Reset use these parameters, so every test draws into 160
// by 120.
const PresentParameters TestParameters{FrameWidth, FrameHeight}; // in a window
} // namespace

class WindowEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // With the window open the program has the driver's threads: a death
        // test's forked child would exit through their handlers half-copied and
        // crash, so death tests start the program afresh instead.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        std::string error;
        WindowTest::window = GameWindow::Open("window test", FrameWidth, FrameHeight, error);
        // Without a device, each test's ASSERT_TRUE(device) fails with this message rather than
        // crashing.
        if (!WindowTest::window) {
            WindowTest::openError = "cannot open a window for the GL device tests (they need a display; run "
                                    "them under xvfb-run): " + error;
            return;
        }
        WindowTest::device = GlDevice::Create(*WindowTest::window, TestParameters, error);
        if (!WindowTest::device)
            WindowTest::openError = "cannot create the GL device: " + error;
    }
    void TearDown() override
    {
        // Released in reverse order of creation: the device first, then the window.
        WindowTest::device.reset();
        WindowTest::window.reset();
    }
};

// Registering during static initialisation puts the environment in place before the tests run;
// gtest owns it from then on.
const ::testing::Environment* const windowEnvironment = ::testing::AddGlobalTestEnvironment(new WindowEnvironment);

void WindowTest::SetUp()
{
    ASSERT_TRUE(device) << openError;
    // A test of the same program that opened a window of its own (the
    // dialogs, a model drawn at another size) left its GL context current.
    window->MakeCurrent();
    ASSERT_TRUE(device->Reset(TestParameters));
}

Image WindowTest::Frame(const std::string& name, PackedColor clear, const std::function<void(GlDevice&)>& draw)
{
    device->Clear(ClearTarget | ClearZBuffer, clear, 1.0f);
    device->BeginScene();
    draw(*device);
    device->EndScene();
    device->Present();
    Image image;
    // A failed read is recorded, but the image is still saved and returned.
    EXPECT_TRUE(device->ReadPixels(image));
    SaveScreenshot(image, name);
    return image;
}

std::array<int, 4> PixelAt(const Image& image, int x, int y)
{
    // Four bytes per pixel, row after row; (2, 1) in a 160-wide image starts at byte (160 + 2) * 4
    // = 648. The caller keeps x and y inside the image.
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void ExpectPixelNear(const Image& image, int x, int y, Rgb expected, double tolerance, const std::string& what)
{
    auto p = PixelAt(image, x, y);
    EXPECT_NEAR(p[0], expected.r, tolerance) << what << ": red at (" << x << ", " << y << ")";
    EXPECT_NEAR(p[1], expected.g, tolerance) << what << ": green at (" << x << ", " << y << ")";
    EXPECT_NEAR(p[2], expected.b, tolerance) << what << ": blue at (" << x << ", " << y << ")";
}

void SaveScreenshot(const Image& image, const std::string& name)
{
    std::filesystem::create_directories(SCREENSHOT_DIR);
    std::string path = std::string(SCREENSHOT_DIR) + "/window_" + name + ".png";
    WritePng(path, image);
}

std::array<ScreenVertex, 4> ScreenQuad(float left, float top, float right, float bottom, PackedColor color, float z)
{
    // Top-left, top-right, bottom-left, bottom-right forms a two-triangle strip; the fourth field
    // is 1 and the texture coordinates run 0 to 1 across the rectangle.
    return {{{left, top, z, 1.0f, color, 0.0f, 0.0f},
             {right, top, z, 1.0f, color, 1.0f, 0.0f},
             {left, bottom, z, 1.0f, color, 0.0f, 1.0f},
             {right, bottom, z, 1.0f, color, 1.0f, 1.0f}}};
}

void UseDiffuseOnly(Device& device)
{
    device.SetStage0(TextureStageState::ColorOp, TextureOp::SelectArg1);
    device.SetStage0(TextureStageState::ColorArg1, TextureArg::Diffuse);
    device.SetStage0(TextureStageState::AlphaOp, TextureOp::SelectArg1);
    device.SetStage0(TextureStageState::AlphaArg1, TextureArg::Diffuse);
}

Image SolidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    Image image;
    image.width = width;
    image.height = height;
    // Appending one rgba group per pixel gives width * height * 4 bytes, so a 2 x 2 image has 16.
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), {r, g, b, a});
    return image;
}

} // namespace kollo2
