#pragma once
// Finding the windows another program opens on the test display, by title,
// and closing them the way a window manager does. Programs that include this
// link X11.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <string>
#include <thread>

namespace kollo2::x11 {

// Windows come and go while the tree is walked: asking about one that has
// just gone is not an error here.
inline int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// The first window under root with the title, other than the one excluded.
// The title is compared as bytes, so a plain title matches whether its window
// stored it as Latin-1 or as UTF-8 (as SDL's message boxes do).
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

// Polls for up to ten seconds; stopWaiting is asked between polls (a program
// that has ended will open nothing more).
template <typename StopWaiting>
Window WaitForWindow(Display* display, const char* title, StopWaiting stopWaiting)
{
    for (int tries = 0; tries < 100; ++tries) {
        if (Window window = FindWindow(display, DefaultRootWindow(display), title))
            return window;
        if (stopWaiting())
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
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

} // namespace kollo2::x11
