#pragma once
// A real window and GlDevice for tests that draw known scenes and compare the
// read-back pixels with values worked out from the fixed-function rules.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/gl_device.h"

namespace kollo2 {

constexpr int FrameWidth = 160;
constexpr int FrameHeight = 120;

struct Rgb {
    double r, g, b;
};

class WindowTest : public ::testing::Test {
protected:
    // One window and device for the whole program: opening them is slow on a
    // software rasteriser, and an X server that resets when its last client
    // leaves may refuse a quick reconnection. Each test starts from a freshly
    // reset device.
    void SetUp() override;

    // Clears to the colour, draws, presents, reads back, and saves
    // SCREENSHOT_DIR/window_<name>.png.
    Image Frame(const std::string& name, PackedColor clear, const std::function<void(GlDevice&)>& draw);

    friend class WindowEnvironment;
    static std::unique_ptr<GameWindow> window;
    static std::unique_ptr<GlDevice> device;
    static std::string openError;
};

std::array<int, 4> PixelAt(const Image& image, int x, int y);
// Each channel within tolerance levels of the expected value (0..255 scale).
void ExpectPixelNear(const Image& image, int x, int y, Rgb expected, double tolerance, const std::string& what);

void SaveScreenshot(const Image& image, const std::string& name);

// A screen-space rectangle as a strip of pre-transformed vertices, clockwise
// on screen.
std::array<ScreenVertex, 4> ScreenQuad(float left, float top, float right, float bottom, PackedColor color,
                                       float z = 0.5f);
// Stage 0 reads only the vertex colour and alpha.
void UseDiffuseOnly(Device& device);
// Texture of one colour.
Image SolidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

} // namespace kollo2
