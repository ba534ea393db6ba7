// The frame as the window shows it when the window manager does not make the
// window fullscreen (the test display has none, as a bare X server has none;
// some tiling managers refuse as well): the window keeps its size while SDL
// records the desktop's, and the whole frame must still be drawn into it,
// scaled and with black bars on the free sides.
#include "support/window_fixture.h"
// Xlib after gtest: its macros (None, Bool...) clash with gtest's names.
#include <SDL_syswm.h>

#include "platform/gl_letterbox.h"
#include "support/x11_windows.h"

using namespace kollo2;

namespace {
// The frame's four quarters in four colours.
struct Quarter {
    float left, top;
    Rgb colour;
};
constexpr int Width = 800, Height = 600;
const Quarter Quarters[] = {{0, 0, {255, 0, 0}},
                            {Width / 2, 0, {0, 255, 0}},
                            {0, Height / 2, {0, 0, 255}},
                            {Width / 2, Height / 2, {255, 255, 255}}};

PackedColor Packed(Rgb c)
{
    return MakeColor(255, static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b));
}

void PresentQuarters(GlDevice& device)
{
    device.Clear(ClearTarget | ClearZBuffer, MakeColor(255, 0, 0, 0), 1.0f);
    device.BeginScene();
    UseDiffuseOnly(device);
    for (const Quarter& q : Quarters) {
        auto quad = ScreenQuad(q.left, q.top, q.left + Width / 2, q.top + Height / 2, Packed(q.colour));
        device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
    }
    device.EndScene();
    device.Present();
}

// What the display shows in the game window.
Image Shown(const GameWindow& window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window.Sdl(), &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    XSync(info.info.x11.display, False);
    return WindowPicture(info.info.x11.display, info.info.x11.window);
}

TEST(PresentInAWindow, AFullscreenWindowLeftAtItsSizeShowsTheWholeFrameScaledWithBars)
{
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open("present test", 400, 200, error);
    ASSERT_TRUE(window) << error;
    std::unique_ptr<GlDevice> device = GlDevice::Create(*window, {Width, Height, false}, error);
    ASSERT_TRUE(device) << error;
    window->SetFullscreen(true, 400, 200);
    SDL_PumpEvents();

    PresentQuarters(*device);
    const Image shown = Shown(*window);
    ASSERT_GT(shown.width, 0) << "the test display is not an X display";
    SaveScreenshot(shown, "present_in_a_small_window");

    const PixelRect frame = LetterboxRect(Width, Height, shown.width, shown.height);
    const double scale = static_cast<double>(frame.width) / Width;
    for (const Quarter& q : Quarters) {
        const int x = frame.x + static_cast<int>((q.left + Width / 4) * scale);
        const int y = frame.y + static_cast<int>((q.top + Height / 4) * scale);
        ExpectPixelNear(shown, x, y, q.colour, 2, "the middle of a quarter");
    }
    // The bars beside the frame (when the window is wider than 4:3) or above
    // and below it.
    const int barX = frame.x > 0 ? frame.x / 2 : shown.width / 2;
    const int barY = frame.y > 0 ? frame.y / 2 : shown.height / 2;
    ASSERT_TRUE(frame.x > 0 || frame.y > 0) << "the window has the frame's shape: no bars to look at";
    ExpectPixelNear(shown, barX, barY, {0, 0, 0}, 2, "a bar");
    device.reset();
}
} // namespace
