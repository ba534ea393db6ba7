// The game program as a player starts it: the start dialog first, answered
// with the keyboard, then the game's window under the test display, closed the
// way a window manager closes it.
#include <gtest/gtest.h>
// Xlib after gtest: its macros (None, Bool...) clash with gtest's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/temp_folder.h"
#include "support/wait_until.h"

using namespace kollo2;

namespace {
const std::string Kollo2 = std::string(TOOLS_DIR) + "/kollo2";

// Runs kollo2 with the given extra environment, standard error into a file.
pid_t Start(const std::string& errorFile, bool withDisplay)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (!withDisplay) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        freopen(errorFile.c_str(), "w", stderr);
        execl(Kollo2.c_str(), Kollo2.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Ends a game the test could not close, so a failing test never leaves a
// window behind or keeps ctest waiting.
struct RunningGame {
    pid_t pid;
    ~RunningGame()
    {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

int WaitExit(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Windows come and go while the tree is walked (the dialog closes as the game
// opens): asking about one that has just gone is not an error here.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// The first window with the title, other than the one excluded (the start
// dialog and the game share their caption).
Window FindWindow(Display* display, Window root, const char* title, Window exclude = 0)
{
    char* name = nullptr;
    if (root != exclude && XFetchName(display, root, &name) && name) {
        bool match = std::string(name) == title;
        XFree(name);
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

// Whether the window is on screen and something has been drawn into it: a
// window's first frame is never all black (the dialog's picture, the game's
// loading screen), and until then it reads back as black.
bool ShowsAFrame(Display* display, Window window)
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
// its first frame; 0 if none does in time.
Window WaitForFrame(Display* display, const char* title, Window exclude = 0)
{
    Window window = 0;
    WaitUntil(
        [&] {
            window = FindWindow(display, DefaultRootWindow(display), title, exclude);
            return window && ShowsAFrame(display, window);
        },
        std::chrono::seconds(60));
    return window && ShowsAFrame(display, window) ? window : 0;
}

void SendClose(Display* display, Window window)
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

void SendKey(Display* display, Window window, KeySym key)
{
    for (int type : {KeyPress, KeyRelease}) {
        XEvent event{};
        event.xkey.type = type;
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.time = CurrentTime;
        event.xkey.x = event.xkey.y = 1;
        event.xkey.same_screen = True;
        event.xkey.keycode = XKeysymToKeycode(display, key);
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    XFlush(display);
}

// The start dialog is the small window: 282 by 168 pixels.
bool IsStartDialog(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.width == 282
           && attributes.height == 168;
}

TEST(Kollo2Program, PlayInTheStartDialogOpensTheGameWhichRunsUntilItsWindowIsClosed)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    XSetErrorHandler(IgnoreXErrors);
    TempFolder folder;
    const std::string errors = (folder / "kollo2.err").string();
    pid_t pid = Start(errors, true);
    RunningGame game{pid};

    Window dialog = WaitForFrame(display, "Zentari Kollo 2");
    ASSERT_NE(dialog, 0u) << "no start dialog on screen: " << ReadText(errors);
    EXPECT_TRUE(IsStartDialog(display, dialog));
    SendKey(display, dialog, XK_Return); // PLAY is the default button

    Window window = WaitForFrame(display, "Zentari Kollo 2", dialog);
    ASSERT_NE(window, 0u) << "no frame from the game after PLAY: " << ReadText(errors);
    EXPECT_FALSE(IsStartDialog(display, window));
    ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "kollo2 ended before its window was closed: " << ReadText(errors);

    SendClose(display, window);
    EXPECT_EQ(WaitExit(pid), 0) << ReadText(errors);
    XCloseDisplay(display);
}

TEST(Kollo2Program, ClosingTheStartDialogEndsWithZeroWithoutStartingTheGame)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    XSetErrorHandler(IgnoreXErrors);
    TempFolder folder;
    const std::string errors = (folder / "kollo2.err").string();
    pid_t pid = Start(errors, true);
    RunningGame game{pid};

    Window dialog = WaitForFrame(display, "Zentari Kollo 2");
    ASSERT_NE(dialog, 0u) << "no start dialog on screen: " << ReadText(errors);
    ASSERT_TRUE(IsStartDialog(display, dialog));
    SendClose(display, dialog);

    // Watch for a game window until the program has ended.
    int status = 0;
    bool gameWindowSeen = false;
    bool ended = WaitUntil([&] {
        gameWindowSeen |= FindWindow(display, DefaultRootWindow(display), "Zentari Kollo 2", dialog) != 0;
        return waitpid(pid, &status, WNOHANG) == pid;
    });
    ASSERT_TRUE(ended && WIFEXITED(status)) << "kollo2 did not end after its start dialog was closed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadText(errors);
    EXPECT_FALSE(gameWindowSeen);
    XCloseDisplay(display);
}

TEST(Kollo2Program, WithoutADisplayItSaysSoAndEndsCleanly)
{
    TempFolder folder;
    const std::string errors = (folder / "kollo2.err").string();
    EXPECT_EQ(WaitExit(Start(errors, false)), 0); // a failed start ends with 0, as the game always did
    std::string text = ReadText(errors);
    EXPECT_NE(text.find("no display"), std::string::npos) << text;
    EXPECT_NE(text.find("Could not initialize Direct3D."), std::string::npos) << text;
}
} // namespace
