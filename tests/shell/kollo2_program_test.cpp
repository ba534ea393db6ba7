// The game program as a player starts it: the start dialog first, answered
// with the keyboard, then the game's window under the test display, closed the
// way a window manager closes it.
#include <gtest/gtest.h>

#include "platform/image_encode.h"
// Xlib after gtest: its macros (None, Bool...) clash with gtest's names.
#include "support/x11_windows.h"
#include "support/x11_mouse.h"
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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

// kollo2 started, its start dialog answered with PLAY, and its game window.
struct StartedGame {
    RunningGame game;
    Window window = 0;
    std::string errors;
};

void StartPastTheStartDialog(Display* display, const std::string& errorFile, StartedGame& started)
{
    started.errors = errorFile;
    started.game.pid = Start(errorFile, true);
    Window dialog = WaitForWindow(display, "Zentari Kollo 2");
    ASSERT_NE(dialog, 0u) << ReadFile(errorFile);
    EXPECT_TRUE(IsStartDialog(display, dialog));
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // let it take its first events
    SendKey(display, dialog, XK_Return); // PLAY is the default button

    started.window = WaitForWindow(display, "Zentari Kollo 2", dialog);
    ASSERT_NE(started.window, 0u) << "no game window after PLAY: " << ReadFile(errorFile);
    EXPECT_FALSE(IsStartDialog(display, started.window));
}

TEST(Kollo2Program, PlayInTheStartDialogOpensTheGameWhichRunsUntilItsWindowIsClosed)
{
    Display* display = OpenTestDisplay();
    ASSERT_NE(display, nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    XSetErrorHandler(IgnoreXErrors);
    StartedGame started;
    StartPastTheStartDialog(display, std::string(TOOLS_DIR) + "/kollo2_window_test.err", started);
    ASSERT_FALSE(HasFatalFailure());
    pid_t pid = started.game.pid;
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // let it run frames
    ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0)
        << "kollo2 ended before its window was closed: " << ReadFile(started.errors);

    SendClose(display, started.window);
    EXPECT_EQ(WaitExit(pid), 0) << ReadFile(started.errors);
    XCloseDisplay(display);
}

TEST(Kollo2Program, KeysHeldInTheRunningGameAreTakenAndTheGameEndsCleanly)
{
    Display* display = OpenTestDisplay();
    ASSERT_NE(display, nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    XSetErrorHandler(IgnoreXErrors);
    StartedGame started;
    StartPastTheStartDialog(display, std::string(TOOLS_DIR) + "/kollo2_keys_test.err", started);
    ASSERT_FALSE(HasFatalFailure());
    pid_t pid = started.game.pid;

    // Runs and bombs as a player holds them: each set of keys down together
    // for a while of frames, then up.
    const std::vector<std::vector<KeySym>> holds = {
        {XK_Left, XK_space}, {XK_Up}, {XK_Right, XK_Down, XK_space}, {XK_Escape}, {XK_Return, XK_Tab}};
    for (const std::vector<KeySym>& keys : holds) {
        for (KeySym key : keys)
            SendKeyEvent(display, started.window, key, KeyPress);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        for (KeySym key : keys)
            SendKeyEvent(display, started.window, key, KeyRelease);
        ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0)
            << "kollo2 ended while keys were held: " << ReadFile(started.errors);
    }

    SendClose(display, started.window);
    EXPECT_EQ(WaitExit(pid), 0) << ReadFile(started.errors);
    XCloseDisplay(display);
}

// What the window shows, as the display has it.
Image WindowPicture(Display* display, Window window)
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

// Pixels in the overlay's yellow where the play clock stands: 850 to 1000
// across and 45 to 75 down on the game's 1000 by 750 screen, which fills
// the window's width, centred from top to bottom. The menus show no yellow
// there.
int YellowWhereTheClockStands(const Image& picture)
{
    const float scale = static_cast<float>(picture.width) / 1000.0f;
    const float top = (static_cast<float>(picture.height) - 750.0f * scale) / 2.0f;
    int yellow = 0;
    for (int y = static_cast<int>(top + 45 * scale); y < static_cast<int>(top + 75 * scale); ++y)
        for (int x = static_cast<int>(850 * scale); x < picture.width; ++x) {
            const uint8_t* p = &picture.rgba[4 * (static_cast<size_t>(y) * picture.width + x)];
            yellow += p[0] > 200 && p[1] > 180 && p[2] < 90;
        }
    return yellow;
}

TEST(Kollo2Program, NewGameShowsTheLevelAndSwitchingAwayAndBackOpensTheMainMenu)
{
    Display* display = OpenTestDisplay();
    ASSERT_NE(display, nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    XSetErrorHandler(IgnoreXErrors);
    StartedGame started;
    StartPastTheStartDialog(display, std::string(TOOLS_DIR) + "/kollo2_new_game_test.err", started);
    ASSERT_FALSE(HasFatalFailure());
    std::this_thread::sleep_for(std::chrono::seconds(3)); // level 1 loads under the main menu
    // The test display has no window manager to lay the fullscreen window over
    // the screen: the test does it, as one would.
    XMoveResizeWindow(display, started.window, 0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0));
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Image menu = WindowPicture(display, started.window);
    std::filesystem::create_directories(SCREENSHOT_DIR);
    WritePng(SCREENSHOT_DIR "/kollo2_main_menu.png", menu);
    ASSERT_EQ(menu.width, DisplayWidth(display, 0));
    EXPECT_LT(YellowWhereTheClockStands(menu), 20) << "the main menu was not showing";

    // The pointer into the top left corner, where the menu holds it, then
    // onto the middle of the new-game button (350, 210, 300 by 45 virtual
    // units; the pointer moves a unit for each unit of motion). Again if the
    // menu was not yet taking the mouse.
    bool inPlay = false;
    Image shown;
    for (int attempt = 0; attempt < 4 && !inPlay; ++attempt) {
        PointAtWindow(display, started.window);
        MoveMouseBy(display, -1200, -1000);
        MoveMouseBy(display, 490, 222);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        PointAtWindow(display, started.window); // the cursor, not the game's pointer: the click lands on the window
        ClickMouse(display);
        for (int look = 0; look < 20 && !inPlay; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            shown = WindowPicture(display, started.window);
            inPlay = YellowWhereTheClockStands(shown) > 200;
        }
        ASSERT_EQ(waitpid(started.game.pid, nullptr, WNOHANG), 0) << "kollo2 ended: " << ReadFile(started.errors);
    }
    EXPECT_TRUE(inPlay) << "no play clock after new game";
    WritePng(SCREENSHOT_DIR "/kollo2_new_game.png", shown);

    // The player switches away from the game and back: it lives on and shows
    // the main menu, from which the level can be continued.
    XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    PointAtWindow(display, started.window);
    // Two seconds without the clock: the restore's loading screen is over.
    int looksWithoutClock = 0;
    for (int look = 0; look < 60 && looksWithoutClock < 8; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        bool clock = YellowWhereTheClockStands(WindowPicture(display, started.window)) >= 20;
        looksWithoutClock = clock ? 0 : looksWithoutClock + 1;
    }
    const bool onTheMenu = looksWithoutClock == 8;
    ASSERT_EQ(waitpid(started.game.pid, nullptr, WNOHANG), 0)
        << "kollo2 ended after the switch: " << ReadFile(started.errors);
    EXPECT_TRUE(onTheMenu) << "the play clock still shows after switching away and back";

    SendClose(display, started.window);
    EXPECT_EQ(WaitExit(started.game.pid), 0) << ReadFile(started.errors);
    XCloseDisplay(display);
}

TEST(Kollo2Program, ClosingTheStartDialogEndsWithZeroWithoutStartingTheGame)
{
    Display* display = OpenTestDisplay();
    ASSERT_NE(display, nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    XSetErrorHandler(IgnoreXErrors);
    std::string errors = std::string(TOOLS_DIR) + "/kollo2_dialog_close_test.err";
    pid_t pid = Start(errors, true);
    RunningGame game{pid};

    Window dialog = WaitForWindow(display, "Zentari Kollo 2");
    ASSERT_NE(dialog, 0u) << ReadFile(errors);
    ASSERT_TRUE(IsStartDialog(display, dialog));
    SendClose(display, dialog);

    // Watch for a game window until the program has ended.
    int status = 0;
    bool gameWindowSeen = false;
    bool ended = false;
    for (int tries = 0; tries < 100 && !ended; ++tries) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        gameWindowSeen |= FindWindow(display, DefaultRootWindow(display), "Zentari Kollo 2", dialog) != 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(ended && WIFEXITED(status)) << "kollo2 did not end after its start dialog was closed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(errors);
    EXPECT_FALSE(gameWindowSeen);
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
