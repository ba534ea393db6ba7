// The game program as a player starts it: the start dialog first, answered
// with the keyboard, then the game's window under the test display, closed the
// way a window manager closes it.
#include <gtest/gtest.h>

#include "platform/image_encode.h"
// Xlib after gtest: its macros (None, Bool...) clash with gtest's names.
#include "support/x11_windows.h"
#include "support/x11_mouse.h"
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/resetting_x_server.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
const std::string Kollo2 = std::string(TOOLS_DIR) + "/kollo2";

// Runs kollo2 on the display (null: without any), standard error into a
// file; home, when given, is the player's folder (XDG_DATA_HOME) it starts
// with, and workingFolder, when given, the folder it is started in.
pid_t Start(const std::string& errorFile, const char* display, const std::string& home = {},
            const std::filesystem::path& workingFolder = {})
{
    pid_t pid = fork();
    if (pid == 0) {
        if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0)
            _exit(126);
        if (display) {
            setenv("DISPLAY", display, 1);
        } else {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        if (!home.empty())
            setenv("XDG_DATA_HOME", home.c_str(), 1);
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

// A rectangle of the game's 1000 by 750 screen in the window's pixels: the
// screen fills the window's width, centred from top to bottom.
struct PixelRect {
    int left, top, right, bottom;
};

PixelRect OnWindow(const Image& picture, int left, int top, int right, int bottom)
{
    const float scale = static_cast<float>(picture.width) / 1000.0f;
    const float screenTop = (static_cast<float>(picture.height) - 750.0f * scale) / 2.0f;
    return {static_cast<int>(left * scale), static_cast<int>(screenTop + top * scale),
            std::min(picture.width, static_cast<int>(right * scale)),
            static_cast<int>(screenTop + bottom * scale)};
}

const uint8_t* PixelAt(const Image& picture, int x, int y)
{
    return &picture.rgba[4 * (static_cast<size_t>(y) * picture.width + x)];
}

// Pixels in the overlay's yellow where the play clock stands (850 to 1000
// across, 45 to 75 down). The menus show no yellow there.
int YellowWhereTheClockStands(const Image& picture)
{
    const PixelRect clock = OnWindow(picture, 850, 45, 1000, 75);
    int yellow = 0;
    for (int y = clock.top; y < clock.bottom; ++y)
        for (int x = clock.left; x < clock.right; ++x) {
            const uint8_t* p = PixelAt(picture, x, y);
            yellow += p[0] > 200 && p[1] > 180 && p[2] < 90;
        }
    return yellow;
}

bool ShowsPlay(const Image& picture) { return YellowWhereTheClockStands(picture) > 200; }

// The share of the play area whose colour has plainly changed between two
// pictures of the same size. The area is the level's corner around the
// hero's start cell of level 1: below the overlay's top row, above and left
// of the open sky, whose clouds drift by themselves.
double ChangedShareOfPlayArea(const Image& before, const Image& after)
{
    const PixelRect area = OnWindow(before, 50, 130, 650, 480);
    int changed = 0, all = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x, ++all) {
            const uint8_t *a = PixelAt(before, x, y), *b = PixelAt(after, x, y);
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
        }
    return all ? static_cast<double>(changed) / all : 0.0;
}

// A click at a point of the menus' 1000 by 750 virtual units: the pointer
// into the menu's corner nearest the point, where the menu holds it (10 or
// 990 across, 10 or 740 down), then on by the rest (the pointer moves a unit
// for each unit of motion), the click on the game's window. The test
// display's pointer can come to rest a few percent short of a long way, so
// the way is kept short from the nearest corner. The game adds up a frame's
// motion before it holds the pointer to the screen: a pause at the corner
// keeps the way on out of the frame that meets the corner, which would
// cancel part of it.
void ClickMenuPoint(Display* display, Window window, int x, int y)
{
    const int cornerX = x < 500 ? 10 : 990, cornerY = y < 375 ? 10 : 740;
    PointAtWindow(display, window);
    MoveMouseBy(display, cornerX == 10 ? -1200 : 1200, cornerY == 10 ? -1000 : 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    MoveMouseBy(display, x - cornerX, y - cornerY);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    PointAtWindow(display, window); // the cursor, not the game's pointer: the click lands on the window
    ClickMouse(display);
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
        game.pid = Start(errors, std::getenv("DISPLAY"), {}, folder.Path()); // far from its data folder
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

    // The main menu over the whole display, once level 1 has loaded under it.
    // The test display has no window manager to lay the fullscreen window over
    // the screen: the test does it, as one would. Then the mouse moves of a
    // click stay on the window, which keeps the focus and so runs its frames.
    void MainMenuOnTheWholeDisplay()
    {
        std::this_thread::sleep_for(std::chrono::seconds(3)); // level 1 loads under the main menu
        XMoveResizeWindow(display, window, 0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0));
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    // The new-game button of the main menu; returns when the level is in play.
    void NewGame()
    {
        MainMenuOnTheWholeDisplay();
        const Image menu = WindowPicture(display, window);
        std::filesystem::create_directories(SCREENSHOT_DIR);
        WritePng(SCREENSHOT_DIR "/kollo2_main_menu.png", menu);
        ASSERT_EQ(menu.width, DisplayWidth(display, 0));
        EXPECT_FALSE(ShowsPlay(menu)) << "the main menu was not showing";

        // The middle of the new-game button (350, 210, 300 by 45); again if the
        // menu was not yet taking the mouse.
        bool inPlay = false;
        Image shown;
        for (int attempt = 0; attempt < 4 && !inPlay; ++attempt) {
            ClickMenuPoint(display, window, 500, 232);
            for (int look = 0; look < 20 && !inPlay; ++look) {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                shown = WindowPicture(display, window);
                inPlay = ShowsPlay(shown);
            }
            ASSERT_TRUE(StillRunning()) << "kollo2 ended: " << ReadText(errors);
        }
        WritePng(SCREENSHOT_DIR "/kollo2_new_game.png", shown);
        ASSERT_TRUE(inPlay) << "no play clock after new game";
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
    // The game reads its data where it finds it and stays where it was started.
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(game.pid) + "/cwd"),
              std::filesystem::canonical(folder.Path()));

    SendClose(display, window);
    EXPECT_EQ(WaitExit(game.pid), 0) << ReadText(errors);
}

TEST_F(Kollo2Program, ALevelPlayedByHeldKeysMovesThePictureAndTheGameEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(NewGame());

    // What the level does by itself (clouds, monsters, bobbing containers)
    // over as long as the keys will be held: the level's title gone first.
    constexpr auto HoldTime = std::chrono::milliseconds(1200);
    const std::vector<std::vector<KeySym>> holds = {
        {XK_Left, XK_space}, {XK_Up}, {XK_Right, XK_space}, {XK_Down}};
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const Image still = WindowPicture(display, window);
    std::this_thread::sleep_for(HoldTime * holds.size());
    const Image stillLater = WindowPicture(display, window);
    ASSERT_TRUE(ShowsPlay(stillLater)) << "the level left play without a key";
    const double byItself = ChangedShareOfPlayArea(still, stillLater);

    // Runs and bombs as a player holds them: each set of keys down together
    // for a while of frames, then up. The camera follows the hero, and blasts
    // burn where the bombs lay.
    double byKeys = 0.0;
    for (const std::vector<KeySym>& keys : holds) {
        for (KeySym key : keys)
            SendKeyEvent(display, window, key, KeyPress);
        std::this_thread::sleep_for(HoldTime);
        const Image held = WindowPicture(display, window);
        for (KeySym key : keys)
            SendKeyEvent(display, window, key, KeyRelease);
        ASSERT_TRUE(StillRunning()) << "kollo2 ended while keys were held: " << ReadText(errors);
        EXPECT_TRUE(ShowsPlay(held)) << "the level is not in play while keys are held";
        byKeys = std::max(byKeys, ChangedShareOfPlayArea(stillLater, held));
        WritePng(SCREENSHOT_DIR "/kollo2_held_keys.png", held);
    }
    EXPECT_GT(byKeys, std::max(0.2, 3.0 * byItself))
        << "the play area changed no more with the keys held than without (share " << byKeys << " against "
        << byItself << ")";

    SendClose(display, window);
    EXPECT_EQ(WaitExit(game.pid), 0) << ReadText(errors);
}

TEST_F(Kollo2Program, NewGameShowsTheLevelAndSwitchingAwayAndBackOpensTheMainMenu)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(NewGame());

    // The player switches away from the game and back: it lives on and shows
    // the main menu, from which the level can be continued.
    XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    PointAtWindow(display, window);
    // Two seconds without the clock: the restore's loading screen is over.
    int looksWithoutClock = 0;
    for (int look = 0; look < 60 && looksWithoutClock < 8; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        bool clock = YellowWhereTheClockStands(WindowPicture(display, window)) >= 20;
        looksWithoutClock = clock ? 0 : looksWithoutClock + 1;
    }
    const bool onTheMenu = looksWithoutClock == 8;
    ASSERT_EQ(waitpid(game.pid, nullptr, WNOHANG), 0)
        << "kollo2 ended after the switch: " << ReadText(errors);
    EXPECT_TRUE(onTheMenu) << "the play clock still shows after switching away and back";

    SendClose(display, window);
    EXPECT_EQ(WaitExit(game.pid), 0) << ReadText(errors);
}

TEST_F(Kollo2Program, TheExitButtonAndItsConfirmationEndTheGameWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    MainMenuOnTheWholeDisplay();
    // Exit (350, 510, 300 by 45), then ok on its confirmation (250, 500, 216
    // by 30); again if the menu was not yet taking the mouse. On the
    // confirmation the exit button's point holds nothing.
    int status = 0;
    pid_t ended = 0;
    for (int attempt = 0; attempt < 4 && ended == 0; ++attempt) {
        ClickMenuPoint(display, window, 500, 532);
        ClickMenuPoint(display, window, 358, 515);
        for (int look = 0; look < 20 && ended == 0; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            ended = waitpid(game.pid, &status, WNOHANG);
        }
    }
    if (ended == 0)
        WritePng(SCREENSHOT_DIR "/kollo2_exit_not_taken.png", WindowPicture(display, window));
    ASSERT_EQ(ended, game.pid) << "kollo2 still runs after exit and ok: " << ReadText(errors);
    EXPECT_TRUE(WIFEXITED(status)) << ReadText(errors);
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadText(errors);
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

// Runs a look at the display on a connection of its own, closed again at once:
// false when the display takes no connection.
bool LookAt(const std::string& display, const std::function<bool(Display*)>& look)
{
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return false;
    bool seen = look(connection);
    XCloseDisplay(connection);
    return seen;
}

// A property on the root window: it lasts as long as the server does not reset.
const char* const MarkName = "KOLLO2_TEST_MARK";

void MarkTheServer(Display* display)
{
    const unsigned char mark = '1';
    XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, MarkName, False), XA_STRING, 8,
                    PropModeReplace, &mark, 1);
    XSync(display, False);
}

bool ServerStillMarked(Display* display)
{
    Atom name = XInternAtom(display, MarkName, True); // a reset forgets the name too
    if (name == 0)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), name, 0, 1, False, XA_STRING, &type, &format, &count,
                       &after, &value);
    if (value)
        XFree(value);
    return count == 1;
}

// A bare X server resets when its last client leaves and refuses the
// connections that come meanwhile. Were the program to let go of the display
// between its start dialog and its game, the game would often find no display
// at all, and the server would forget the mark the test left on it. The test
// holds no connection of its own while the dialog closes (a player's key
// press holds none either), and each start is a new player.
TEST(Kollo2ProgramOnABareXServer, PlayStartsTheGameEveryTime)
{
    ResettingXServer server;
    ASSERT_TRUE(server.Ready()) << "cannot start Xvfb";
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        TempFolder home;
        const std::string errors = (home / "kollo2.err").string();
        RunningGame game{Start(errors, server.Name().c_str(), home.Path().string())};

        Display* display = OpenTestDisplay(server.Name().c_str());
        ASSERT_NE(display, nullptr);
        XSetErrorHandler(IgnoreXErrors);
        const Window dialog = WaitForFrame(display, "Zentari Kollo 2");
        ASSERT_NE(dialog, 0u) << "no start dialog on screen: " << ReadText(errors);
        MarkTheServer(display);
        SendKey(display, dialog, XK_Return);
        XCloseDisplay(display);

        Window window = 0;
        bool marked = false;
        bool ended = false;
        const bool shown = WaitUntil(
            [&] {
                return LookAt(server.Name(),
                              [&](Display* look) {
                                  window = FindWindow(look, DefaultRootWindow(look), "Zentari Kollo 2", dialog);
                                  marked = ServerStillMarked(look);
                                  return window && !IsStartDialog(look, window) && ShowsAFrame(look, window);
                              })
                       || (ended = waitpid(game.pid, nullptr, WNOHANG) == game.pid);
            },
            std::chrono::seconds(60));
        ASSERT_FALSE(ended) << "kollo2 ended after PLAY: " << ReadText(errors);
        ASSERT_TRUE(shown) << "no frame from the game after PLAY: " << ReadText(errors);
        EXPECT_TRUE(marked) << "the display was left without a client between the dialog and the game";
        const std::string text = ReadText(errors);
        ASSERT_EQ(text.find("no display"), std::string::npos) << text;

        display = OpenTestDisplay(server.Name().c_str());
        ASSERT_NE(display, nullptr);
        SendClose(display, window);
        EXPECT_EQ(WaitExit(game.pid), 0) << ReadText(errors);
        XCloseDisplay(display);
    }
}

TEST(Kollo2ProgramWithoutADisplay, SaysWhatIsMissingAndEndsWithAFailure)
{
    TempFolder folder;
    const std::string errors = (folder / "kollo2.err").string();
    EXPECT_EQ(WaitExit(Start(errors, nullptr)), 1);
    std::string text = ReadText(errors);
    EXPECT_NE(text.find("no display"), std::string::npos) << text;
    EXPECT_NE(text.find("Could not open the game's window.\nZentari Kollo 2 needs a display (X11 or Wayland)\nand "
                        "OpenGL 3.3 or later."),
              std::string::npos)
        << text;
}
} // namespace
