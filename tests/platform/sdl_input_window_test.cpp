// The game's keyboard and mouse on a real display, pressed through the XTest
// extension as a hand presses them: a tap or click that is down and up again
// before the next frame reads down in exactly one frame, and a held key reads
// held in every frame.
#include <gtest/gtest.h>

#include "platform/sdl_shell_platform.h"
#include "platform/video_system.h"
#include "platform/virtual_keys.h"
#include "support/x11_mouse.h" // after the game's headers: Xlib's macros clash with their names
#include "support/x11_windows.h"

#include <X11/keysym.h>

using namespace kollo2;

namespace {
class SdlInputOnDisplay : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ready()) << "window tests need a display (ctest runs them under xvfb-run): "
                                    << video_.Error();
        std::string error;
        ASSERT_TRUE(platform_.Initialise(error)) << error;
        ASSERT_TRUE(platform_.OpenWindow(kTitle, 64, 48, error)) << error;
        display_ = OpenTestDisplay();
        ASSERT_NE(display_, nullptr);
        XSetErrorHandler(IgnoreXErrors);
        const Window window = WaitForWindow(display_, kTitle);
        ASSERT_NE(window, 0u);
        PointAtWindow(display_, window);
        Drain();
    }
    void TearDown() override
    {
        if (display_)
            XCloseDisplay(display_);
    }

    // What reaches the game between two frames: every message queued.
    void Drain()
    {
        XSync(display_, False);
        SDL_Delay(100);
        ShellMessage message;
        while (platform_.PollMessage(message)) {
        }
    }
    void Key(KeySym key, bool down)
    {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), down ? True : False, CurrentTime);
    }
    InputSource& Input() { return platform_.Input(); }

    static constexpr const char* kTitle = "input latch test";
    VideoSession video_;
    SdlShellPlatform platform_;
    Display* display_ = nullptr;
};

TEST_F(SdlInputOnDisplay, ATapBetweenTwoFramesReadsDownInOneFrameOnly)
{
    Key(XK_space, true);
    Key(XK_space, false);
    Drain();
    EXPECT_TRUE(Input().KeyDown(Vk::Space));
    Input().EndFrame();
    Drain();
    EXPECT_FALSE(Input().KeyDown(Vk::Space));
}

TEST_F(SdlInputOnDisplay, AHeldKeyReadsHeldInEveryFrameUntilReleased)
{
    Key(XK_Left, true);
    for (int frame = 0; frame < 3; ++frame) {
        Drain();
        EXPECT_TRUE(Input().KeyDown(Vk::Left)) << frame;
        Input().EndFrame();
    }
    Key(XK_Left, false);
    Drain();
    EXPECT_FALSE(Input().KeyDown(Vk::Left));
}

TEST_F(SdlInputOnDisplay, AQuickClickReadsAsTheButtonDownInOneReading)
{
    ASSERT_TRUE(Input().OpenMouse());
    Drain();
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    Drain();
    MouseState state;
    ASSERT_TRUE(Input().ReadMouse(state));
    EXPECT_TRUE(state.ButtonDown(0));
    EXPECT_FALSE(state.ButtonDown(1));
    Input().EndFrame();
    Drain();
    ASSERT_TRUE(Input().ReadMouse(state));
    EXPECT_FALSE(state.ButtonDown(0));
}
} // namespace
