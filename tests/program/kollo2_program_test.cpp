// The game program as a player starts it: a real window under the test
// display, closed the way a window manager closes it.
#include <gtest/gtest.h>
// Xlib after gtest: its macros (None, Bool...) clash with gtest's names.
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {
// The built game binary, found through TOOLS_DIR, which is set when the test is built.
const std::string Kollo2 = std::string(TOOLS_DIR) + "/kollo2";

// Runs kollo2 with the given extra environment, standard error into a file.
pid_t Start(const std::string& errorFile, bool withDisplay)
{
    pid_t pid = fork();
    // Only the forked child changes its environment and redirects stderr, so the test process
    // keeps its own display and error stream.
    if (pid == 0) {
        // With both variables gone the game has no display to open, which the no-display test
        // relies on.
        if (!withDisplay) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        freopen(errorFile.c_str(), "w", stderr);
        execl(Kollo2.c_str(), Kollo2.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit leaves the forked copy without running the test
        // process's exit handlers or flushing its streams, and 127 marks the failed start.
        _exit(127);
    }
    return pid;
}

// A normal exit gives its status and a death by signal gives 128 plus the signal, as shells report
// it, so a crash never reads as 0: a segmentation fault (11) gives 139.
int WaitExit(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Returns the whole file, or empty text when it cannot be opened, so failure messages print even
// if nothing was written.
std::string ReadFile(const std::string& path)
{
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// Depth-first search from root for the first window whose WM_NAME equals title exactly; returns 0
// when no window matches.
Window FindWindow(Display* display, Window root, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, root, &name) && name) {
        bool match = std::string(name) == title;
        XFree(name);
        if (match)
            return root;
    }
    Window parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    // XQueryTree writes the tree's root into root, which is no longer needed once this window's
    // own name has been checked.
    if (XQueryTree(display, root, &root, &parent, &children, &count)) {
        // The loop stops at the first child subtree that finds a match.
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindWindow(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

TEST(Kollo2Program, RunsUntilItsWindowIsClosedThenExitsWithZero)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    std::string errors = std::string(TOOLS_DIR) + "/kollo2_window_test.err";
    pid_t pid = Start(errors, true);

    Window window = 0;
    // Polls for about ten seconds (100 tries, 100 ms apart) for the game's window to appear.
    for (int tries = 0; tries < 100 && !window; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window = FindWindow(display, DefaultRootWindow(display), "Zentari Kollo 2");
    }
    ASSERT_NE(window, 0u) << ReadFile(errors);
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // let it run frames
    // WNOHANG gives 0 while the child still runs; its pid here would mean the game had already
    // exited.
    ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "kollo2 ended before its window was closed: " << ReadFile(errors);

    // The WM_DELETE_WINDOW client message a window manager sends on close, so the game goes
    // through its own close handling.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    // Pushes the request out now; otherwise it could wait in Xlib's buffer while WaitExit blocks
    // forever.
    XFlush(display);

    EXPECT_EQ(WaitExit(pid), 0) << ReadFile(errors);
    XCloseDisplay(display);
}

TEST(Kollo2Program, WithoutADisplayItSaysSoAndEndsCleanly)
{
    std::string errors = std::string(TOOLS_DIR) + "/kollo2_nodisplay_test.err";
    EXPECT_EQ(WaitExit(Start(errors, false)), 0); // a failed start ends with 0, as the game always did
    std::string text = ReadFile(errors);
    EXPECT_NE(text.find("no display"), std::string::npos) << text;
    EXPECT_NE(text.find("Could not initialize Direct3D."), std::string::npos) << text;
}
} // namespace
