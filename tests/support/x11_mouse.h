#pragma once
// The mouse of the test display moved and clicked as a player's hand does,
// through the XTest extension, so a program that reads raw motion (the game's
// "exclusive" mouse) sees it. Include after gtest; programs that include this
// link X11 and Xtst.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace kollo2 {

// The window takes the keyboard and the cursor stands in its middle, so
// the window gets the clicks (and a game that grabs the mouse can take it).
inline void PointAtWindow(Display* display, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XWarpPointer(display, 0, window, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// Moves by the given amount in small steps, as a hand does; the raw motion
// is the whole amount even where the screen's edge stops the cursor.
inline void MoveMouseBy(Display* display, int dx, int dy)
{
    constexpr int Step = 10;
    while (dx != 0 || dy != 0) {
        int sx = std::clamp(dx, -Step, Step), sy = std::clamp(dy, -Step, Step);
        XTestFakeRelativeMotionEvent(display, sx, sy, CurrentTime);
        XFlush(display);
        dx -= sx;
        dy -= sy;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The left button down and, a moment later, up: held long enough for a
// frame or two even of a whole-screen game on the software rasteriser, as
// the game reads the button's state once a frame.
inline void ClickMouse(Display* display)
{
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

} // namespace kollo2
