// The launcher as the player starts it: it starts the game beside it when the
// machine can draw it, says what to install when it cannot, and says so when
// the game will not start. Each case runs a copy of the launcher in a folder
// of its own next to a stand-in game that notes that it was started.
#include <gtest/gtest.h>
// Xlib after gtest: its macros (None, Bool...) clash with gtest's names.
#include "support/x11_windows.h"
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/graphics_probe.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

using namespace kollo2;

namespace {
namespace fs = std::filesystem;

const std::string NeedsText = "Zentari Kollo 2 needs a display (X11 or Wayland)\nand OpenGL 3.3 or later.";

enum class DisplayKind { Real, Absent, Offscreen };

struct Outcome {
    int exitCode = -1;
    std::string errors;
    bool gameStarted = false;
    std::string gameArguments;
};

pid_t StartLauncher(const fs::path& folder, DisplayKind kind)
{
    fs::path errors = folder / "launcher.err";
    pid_t pid = fork();
    if (pid == 0) {
        if (kind != DisplayKind::Real) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        if (kind == DisplayKind::Offscreen)
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!freopen(errors.c_str(), "w", stderr))
            _exit(126);
        std::string launcher = (folder / "launcher").string();
        execl(launcher.c_str(), launcher.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// What the launcher left behind once it has ended.
Outcome Ended(const fs::path& folder, DisplayKind kind, int status)
{
    Outcome outcome;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.errors = ReadText(folder / "launcher.err");
    // The launcher does not wait for the game: wait for the stand-in's whole
    // line. Where no game can start, a short look is enough to catch one.
    const fs::path note = folder / "started";
    const bool gameCanStart = kind == DisplayKind::Real && fs::exists(folder / "kollo2");
    const auto limit = gameCanStart ? std::chrono::seconds(30) : std::chrono::seconds(1);
    WaitUntil([&] { return ReadText(note).ends_with("\n"); }, limit);
    outcome.gameStarted = fs::exists(note);
    outcome.gameArguments = ReadText(note);
    return outcome;
}

Outcome RunLauncher(const fs::path& folder, DisplayKind kind)
{
    int status = 0;
    waitpid(StartLauncher(folder, kind), &status, 0);
    return Ended(folder, kind, status);
}

// Ends a launcher the test could not close, so a failing test never leaves a
// message box behind or keeps ctest waiting.
struct RunningLauncher {
    pid_t pid;
    ~RunningLauncher()
    {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A copy, not a link: the launcher looks for the game beside its own file.
        fs::copy_file(fs::path(TOOLS_DIR) / "launcher", folder_ / "launcher");
    }

    void PlaceStandInGame()
    {
        WriteText(folder_ / "kollo2", "#!/bin/sh\necho \"$# arguments\" > \"$(dirname \"$0\")/started\"\n");
        fs::permissions(folder_ / "kollo2", fs::perms::owner_all);
    }

    TempFolder folder_;
};

TEST_F(LauncherTest, WithTheGraphicsTheGameNeedsItStartsTheGameWithNoArgumentsAndSaysNothing)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    PlaceStandInGame();
    Outcome outcome = RunLauncher(folder_.Path(), DisplayKind::Real);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.gameStarted) << outcome.errors;
    EXPECT_EQ(outcome.gameArguments, "0 arguments\n");
    EXPECT_EQ(outcome.errors.find(NeedsText), std::string::npos) << outcome.errors;
}

TEST_F(LauncherTest, WithoutADisplayItSaysWhatIsMissingAndStartsNothing)
{
    PlaceStandInGame();
    for (DisplayKind kind : {DisplayKind::Absent, DisplayKind::Offscreen}) {
        Outcome outcome = RunLauncher(folder_.Path(), kind);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_FALSE(outcome.gameStarted);
        EXPECT_NE(outcome.errors.find(NeedsText + "\n\n"), std::string::npos) << outcome.errors;
        EXPECT_NE(outcome.errors.find("no display"), std::string::npos) << outcome.errors;
        EXPECT_EQ(outcome.errors.find("DirectX"), std::string::npos) << outcome.errors;
    }
}

TEST_F(LauncherTest, AGameThatCannotBeStartedIsReportedInABoxAndEndsWithAnError)
{
    Display* display = OpenTestDisplay();
    ASSERT_NE(display, nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    XSetErrorHandler(IgnoreXErrors);
    // No game beside the launcher.
    RunningLauncher launcher{StartLauncher(folder_.Path(), DisplayKind::Real)};
    int status = 0;
    bool ended = false;
    Window box = WaitForWindow(display, "Zentari Kollo 2", 0,
                               [&] { return ended = waitpid(launcher.pid, &status, WNOHANG) == launcher.pid; });
    ASSERT_NE(box, 0u) << "no message box; the launcher " << (ended ? "ended" : "is still running") << ": "
                       << ReadText(folder_ / "launcher.err");
    SendClose(display, box);
    waitpid(launcher.pid, &status, 0);
    Outcome outcome = Ended(folder_.Path(), DisplayKind::Real, status);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_FALSE(outcome.gameStarted);
    EXPECT_NE(outcome.errors.find("Zentari Kollo 2 could not be started"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find((folder_ / "kollo2").string() + ": No such file or directory"), std::string::npos)
        << outcome.errors;
    EXPECT_EQ(outcome.errors.find(NeedsText), std::string::npos) << outcome.errors;
    XCloseDisplay(display);
}

TEST(GraphicsProbe, ADriverThatShowsNothingIsNoDisplay)
{
    for (const char* driver : {"dummy", "offscreen"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        std::string reason;
        EXPECT_FALSE(GraphicsStackAvailable(reason)) << driver;
        EXPECT_NE(reason.find(driver), std::string::npos) << reason;
        unsetenv("SDL_VIDEODRIVER");
    }
}

TEST(GraphicsProbe, TheTestDisplayGivesOpenGl33)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    std::string reason;
    EXPECT_TRUE(GraphicsStackAvailable(reason)) << reason;
    EXPECT_TRUE(reason.empty());
}
} // namespace
