// The game program as a player starts it: the start dialog first, answered
// with the keyboard, then the game's window under the test display, closed the
// way a window manager closes it.
#include <gtest/gtest.h>
// Xlib after gtest: its macros (None, Bool...) clash with gtest's names.
#include "support/x11_windows.h"
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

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
    pid_t pid = 0;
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

// A key goes down (press) or up (release) and stays so until told otherwise.
void SendKeyEvent(Display* display, Window window, KeySym key, int type)
{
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
    XFlush(display);
}

void SendKey(Display* display, Window window, KeySym key)
{
    SendKeyEvent(display, window, key, KeyPress);
    SendKeyEvent(display, window, key, KeyRelease);
}

// The start dialog is the small window: 282 by 168 pixels.
bool IsStartDialog(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.width == 282
           && attributes.height == 168;
}

// kollo2 on the test display, started with its standard error in a folder of
// the test's own.
class Kollo2Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        display = OpenTestDisplay();
        ASSERT_NE(display, nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
        XSetErrorHandler(IgnoreXErrors);
        game.pid = Start(errors, true);
        dialog = WaitForFrame(display, "Zentari Kollo 2");
        ASSERT_NE(dialog, 0u) << "no start dialog on screen: " << ReadText(errors);
        ASSERT_TRUE(IsStartDialog(display, dialog));
    }

    void TearDown() override
    {
        if (display)
            XCloseDisplay(display);
    }

    // PLAY in the start dialog; the game's window once it shows its first frame.
    void Play()
    {
        SendKey(display, dialog, XK_Return); // PLAY is the default button
        window = WaitForFrame(display, "Zentari Kollo 2", dialog);
        ASSERT_NE(window, 0u) << "no frame from the game after PLAY: " << ReadText(errors);
        EXPECT_FALSE(IsStartDialog(display, window));
    }

    bool StillRunning() const { return waitpid(game.pid, nullptr, WNOHANG) == 0; }

    Display* display = nullptr;
    TempFolder folder;
    const std::string errors = (folder / "kollo2.err").string();
    RunningGame game; // after the folder, so that the game has ended before its folder goes
    Window dialog = 0;
    Window window = 0;
};

TEST_F(Kollo2Program, PlayInTheStartDialogOpensTheGameWhichRunsUntilItsWindowIsClosed)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(StillRunning()) << "kollo2 ended before its window was closed: " << ReadText(errors);

    SendClose(display, window);
    EXPECT_EQ(WaitExit(game.pid), 0) << ReadText(errors);
}

TEST_F(Kollo2Program, KeysHeldInTheRunningGameAreTakenAndTheGameEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(Play());

    // Runs and bombs as a player holds them: each set of keys down together
    // for a while of frames, then up.
    const std::vector<std::vector<KeySym>> holds = {
        {XK_Left, XK_space}, {XK_Up}, {XK_Right, XK_Down, XK_space}, {XK_Escape}, {XK_Return, XK_Tab}};
    for (const std::vector<KeySym>& keys : holds) {
        for (KeySym key : keys)
            SendKeyEvent(display, window, key, KeyPress);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        for (KeySym key : keys)
            SendKeyEvent(display, window, key, KeyRelease);
        ASSERT_TRUE(StillRunning()) << "kollo2 ended while keys were held: " << ReadText(errors);
    }

    SendClose(display, window);
    EXPECT_EQ(WaitExit(game.pid), 0) << ReadText(errors);
}

TEST_F(Kollo2Program, ClosingTheStartDialogEndsWithZeroWithoutStartingTheGame)
{
    SendClose(display, dialog);

    // Watch for a game window until the program has ended.
    int status = 0;
    bool gameWindowSeen = false;
    bool ended = WaitUntil([&] {
        gameWindowSeen |= FindWindow(display, DefaultRootWindow(display), "Zentari Kollo 2", dialog) != 0;
        return waitpid(game.pid, &status, WNOHANG) == game.pid;
    });
    ASSERT_TRUE(ended && WIFEXITED(status)) << "kollo2 did not end after its start dialog was closed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadText(errors);
    EXPECT_FALSE(gameWindowSeen);
}

TEST(Kollo2ProgramWithoutADisplay, SaysSoAndEndsCleanly)
{
    TempFolder folder;
    const std::string errors = (folder / "kollo2.err").string();
    EXPECT_EQ(WaitExit(Start(errors, false)), 0); // a failed start ends with 0, as the game always did
    std::string text = ReadText(errors);
    EXPECT_NE(text.find("no display"), std::string::npos) << text;
    EXPECT_NE(text.find("Could not initialize Direct3D."), std::string::npos) << text;
}
} // namespace
