#pragma once
// The windows other programs open on the test display: found by title, read
// back as the display shows them, and closed the way a window manager closes
// them. Include after gtest (Xlib's macros, None and Bool, clash with its
// names); programs that include this link X11.
#include "platform/device.h" // before Xlib, whose macros clash with its names

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "support/wait_until.h"

namespace kollo2 {

// A test display started without -noreset resets when its last client leaves
// (the program of the previous test) and refuses connections meanwhile: try
// for a while. Null without a display.
inline Display* OpenTestDisplay(const char* name = std::getenv("DISPLAY"))
{
    if (!name)
        return nullptr;
    Display* display = nullptr;
    WaitUntil([&] { return (display = XOpenDisplay(name)) != nullptr; }, std::chrono::seconds(5));
    return display;
}

// Windows come and go while the tree is walked (a dialog closes as the game
// opens): asking about one that has just gone is not an error here.
inline int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// The first window with the title, other than the one excluded (the start
// dialog and the game share their caption). The title is compared as bytes,
// so a plain title matches whether its window stored it as Latin-1 or as
// UTF-8, as SDL's message boxes do.
inline Window FindWindow(Display* display, Window root, const char* title, Window exclude = 0)
{
    XTextProperty name{};
    if (root != exclude && XGetWMName(display, root, &name) && name.value) {
        bool match = name.format == 8 && std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title;
        XFree(name.value);
        if (match)
            return root;
    }
    Window parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindWindow(display, children[i], title, exclude);
        if (children)
            XFree(children);
    }
    return found;
}

// The window with the title (other than the excluded one) once it exists;
// stopWaiting, asked between looks, ends the wait early (a program that has
// ended opens nothing more). 0 if no such window comes.
inline Window WaitForWindow(Display* display, const char* title, Window exclude = 0,
                            const std::function<bool()>& stopWaiting = [] { return false; })
{
    Window window = 0;
    WaitUntil([&] {
        window = FindWindow(display, DefaultRootWindow(display), title, exclude);
        return window != 0 || stopWaiting();
    });
    return window;
}

// Whether the window is on screen and something has been drawn into it: a
// window's first frame is never all black (the dialog's picture, the game's
// loading screen), and until then it reads back as black.
inline bool ShowsAFrame(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool drawn = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
    XDestroyImage(image);
    return drawn;
}

// The window with the title (other than the excluded one) once it has shown
// its first frame; 0 if none does in time. A first frame on a loaded machine
// under the software rasteriser can take long.
inline Window WaitForFrame(Display* display, const char* title, Window exclude = 0)
{
    Window window = 0;
    bool shown = WaitUntil(
        [&] {
            window = FindWindow(display, DefaultRootWindow(display), title, exclude);
            return window && ShowsAFrame(display, window);
        },
        std::chrono::seconds(60));
    return shown ? window : 0;
}

// What the window shows, as the display has it.
inline Image WindowPicture(Display* display, Window window)
{
    Image picture;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return picture;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return picture;
    picture.width = attributes.width;
    picture.height = attributes.height;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            picture.rgba.insert(picture.rgba.end(), {static_cast<uint8_t>((pixel & image->red_mask) >> 16),
                                                     static_cast<uint8_t>((pixel & image->green_mask) >> 8),
                                                     static_cast<uint8_t>(pixel & image->blue_mask), 255});
        }
    XDestroyImage(image);
    return picture;
}

inline void SendClose(Display* display, Window window)
{
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);
}

} // namespace kollo2
