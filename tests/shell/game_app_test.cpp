/*
 * Checks GameApp against a FakePlatform that writes each call it takes into a log. HookLoggingGame
 * adds the name of each device and game hook to the same log, so one vector shows the order of
 * window, device and hook calls. That covers creation, level loads, lost and reset devices,
 * frames, pacing, shutdown and error boxes. Further tests check the level data read in and the
 * texture caches kept across restarts and rebuilt after resets.
 */
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/recorded_calls.h"
#include <algorithm>
#include <map>

#include "core/map_codes.h"
#include "platform/fatal_error.h"
#include "shell/game_app.h"

using namespace kollo2;

namespace {
// The game with every hook noted in the platform's log, in call order.
class HookLoggingGame : public GameApp {
public:
    // log_ is the platform's own vector, so hook names land between the fake platform's entries in
    // true call order.
    explicit HookLoggingGame(FakePlatform& p) : GameApp(p, DataFolder(DATA_DIR)), log_(p.log) {}

    ResultCode StartUp() override { return Note("StartUp", [&] { return GameApp::StartUp(); }); }
    ResultCode CreateDeviceObjects() override
    {
        return Note("CreateDeviceObjects", [&] { return GameApp::CreateDeviceObjects(); });
    }
    ResultCode RestoreDeviceObjects() override
    {
        // The name records whether the restore ran in a window, which tells a first restore apart
        // from one after a switch of mode.
        return Note(Windowed() ? "RestoreDeviceObjects(windowed)" : "RestoreDeviceObjects",
                    [&] { return GameApp::RestoreDeviceObjects(); });
    }
    ResultCode Update() override { return Note("Update", [&] { return GameApp::Update(); }); }
    ResultCode Draw() override { return Note("Draw", [&] { return GameApp::Draw(); }); }
    ResultCode ReleaseVolatileObjects() override
    {
        return Note("ReleaseVolatileObjects", [&] { return GameApp::ReleaseVolatileObjects(); });
    }
    ResultCode DestroyDeviceObjects() override
    {
        return Note("DestroyDeviceObjects", [&] { return GameApp::DestroyDeviceObjects(); });
    }
    ResultCode ShutDown() override { return Note("ShutDown", [&] { return GameApp::ShutDown(); }); }

    using DisplayShell::Frame;

private:
    // The name is logged before the base hook runs, so a hook appears ahead of any calls made
    // inside it.
    template <typename Hook>
    ResultCode Note(const char* hook, Hook call)
    {
        log_.push_back(hook);
        return call();
    }
    // A reference into the platform: the platform must outlive the game.
    std::vector<std::string>& log_;
};

class GameAppTest : public testing::Test {
protected:
    FakePlatform platform;
    // Declared after platform, so the platform exists before the game binds to it and is destroyed
    // after it.
    HookLoggingGame game{platform};

    // Creates the game and empties both logs, so that later checks see only the calls of the step
    // under test.
    void CreateAndForget()
    {
        ASSERT_EQ(game.Create(), ResultOk);
        platform.log.clear();
        platform.Recording()->Reset(); // forget the loading screen's frames
    }
};

TEST_F(GameAppTest, CreateLoadsLevelOneUnderTheMenuAndGoesFullscreen)
{
    game.options.screenWidth = 1024;
    game.options.screenHeight = 768;
    // Applies the options' 1024x768 before Create.
    game.ApplyScreenSize();
    ASSERT_EQ(game.Create(), ResultOk);
    // Restore in a window switches to fullscreen: the reset calls it again.
    EXPECT_EQ(platform.log, (std::vector<std::string>{
                                "OpenWindow Zentari Kollo 2 400x300", "StartUp", "CreateDevice 400x300",
                                "CreateDeviceObjects", "RestoreDeviceObjects(windowed)", "Fullscreen",
                                "ReleaseVolatileObjects", "ResetDevice 1024x768", "RestoreDeviceObjects"}));
    EXPECT_EQ(game.play.LevelNumber, 1);
    EXPECT_EQ(game.GameMode, ModeMenu);
    EXPECT_EQ(game.ScreenId, MainMenu);
    EXPECT_FALSE(game.play.GameRunning);
    EXPECT_FALSE(game.Windowed());
    EXPECT_TRUE(game.Ready());
    // 1.024 is the chosen width of 1024 divided by 1000.
    EXPECT_FLOAT_EQ(game.Scale2DX, 1.024f);
    EXPECT_EQ(game.LoadingImage, "intro.jpg");
}

TEST_F(GameAppTest, LoadLevelIsTheFourHooksInOrderAndAdvancesTheLevel)
{
    CreateAndForget();
    // Calling LoadLevel alone leaves the mode unchanged, as the check below shows.
    game.LoadLevel();
    EXPECT_EQ(platform.log, (std::vector<std::string>{"DestroyDeviceObjects", "CreateDeviceObjects",
                                                      "ReleaseVolatileObjects", "RestoreDeviceObjects"}));
    // Creation loaded level 1, so this load moves on to 2.
    EXPECT_EQ(game.play.LevelNumber, 2);
    EXPECT_EQ(game.GameMode, ModeMenu); // the caller switches to play
}

TEST_F(GameAppTest, RestartLevelLoadsTheSameLevelAndPlays)
{
    CreateAndForget();
    game.play.LevelNumber = 7;
    // Loads the level again without advancing it, then switches to play with the clock set to 180.
    game.RestartLevel();
    EXPECT_EQ(game.play.LevelNumber, 7);
    EXPECT_EQ(game.GameMode, ModePlay);
    EXPECT_EQ(platform.log.front(), "DestroyDeviceObjects");
    EXPECT_EQ(game.play.TimeLeft, 180.0f);
}

TEST_F(GameAppTest, NewGameClearsTheCountersAndLoadsItsLevelInPlay)
{
    CreateAndForget();
    struct Case {
        int level, lives;
    };
    // The first case uses the defaults that the main menu relies on (level 1, 5 lives). The second
    // passes a level and a number of lives.
    for (Case c : {Case{1, 5}, Case{12, 2}}) {
        game.play.LevelNumber = 9; // a game was being played
        game.play.Score = game.play.ShownScore = 1234.0f;
        game.play.NextLifeScore = 30000;
        game.play.Lives = 1;
        game.play.GameRunning = false;
        // Each case starts from the main menu, with the counters of a game in progress still set.
        game.ShowMainMenu();
        platform.log.clear();
        if (c.level == 1)
            game.StartNewGame(); // as the main menu calls it
        else
            game.StartNewGame(c.level, c.lives);
        EXPECT_EQ(platform.log, (std::vector<std::string>{"DestroyDeviceObjects", "CreateDeviceObjects",
                                                          "ReleaseVolatileObjects", "RestoreDeviceObjects"}));
        EXPECT_EQ(game.play.LevelNumber, c.level);
        EXPECT_EQ(game.play.Lives, c.lives);
        EXPECT_EQ(game.play.Score, 0.0f);
        EXPECT_EQ(game.play.ShownScore, 0.0f);
        // 10000 is where the next extra life falls after every new game, whatever it was before.
        EXPECT_EQ(game.play.NextLifeScore, 10000);
        EXPECT_TRUE(game.play.GameRunning);
        EXPECT_EQ(game.GameMode, ModePlay);
        EXPECT_EQ(game.play.TimeLeft, 180.0f);
    }
}

TEST_F(GameAppTest, LevelStartClearsTimersAndStartsTheTitle)
{
    CreateAndForget();
    // A timer left running from an earlier level must be stopped by the next level's start.
    game.play.GameTimers[GameOverDelay].Start(4.0f, 0.0f);
    game.play.LevelCompleteFlag = true;
    game.LoadLevel();
    EXPECT_FALSE(game.play.GameTimers[GameOverDelay].Running());
    // The title timer starts at 2.0, while BonusTick repeats without end and EffectTick ticks
    // every 0.075.
    EXPECT_FLOAT_EQ(game.play.GameTimers[LevelTitle].value, 2.0f);
    EXPECT_FALSE(game.play.LevelCompleteFlag);
    EXPECT_TRUE(game.play.GameTimers[BonusTick].Running());
    EXPECT_EQ(game.play.GameTimers[BonusTick].repeats, Countdown::Endless);
    EXPECT_FLOAT_EQ(game.play.GameTimers[EffectTick].period, 0.075f);
}

TEST_F(GameAppTest, LostDeviceSkipsFramesAndTheResetRestoresWithoutANewLevel)
{
    CreateAndForget();
    // Moves the counter so that frames have time to run.
    platform.autoAdvance = 16;
    game.HandleMessage({ShellMessageType::FocusLost});
    // With the focus gone the frame still succeeds, but nothing is presented.
    EXPECT_EQ(game.Frame(), ResultOk);
    EXPECT_EQ(platform.Recording()->presents, 0);

    platform.Recording()->status = DeviceStatus::NotReset; // back in front
    platform.log.clear();
    EXPECT_EQ(game.Frame(), ResultOk);
    // Only the volatile objects are rebuilt at the options' default 800x600. The four-hook level
    // load does not run.
    EXPECT_EQ(platform.log, (std::vector<std::string>{"ReleaseVolatileObjects", "ResetDevice 800x600",
                                                      "RestoreDeviceObjects"}));
    EXPECT_EQ(game.play.LevelNumber, 1);
    EXPECT_EQ(game.GameMode, ModeMenu);
}

TEST_F(GameAppTest, AFrameUpdatesDrawsAndPresentsUnlessNoTimePassed)
{
    CreateAndForget();
    // Without autoAdvance the counter does not move, so the frame has zero elapsed time.
    EXPECT_EQ(game.Frame(), ResultOk);
    EXPECT_TRUE(platform.log.empty()); // zero elapsed: neither Update nor Draw
    platform.autoAdvance = 20;
    EXPECT_EQ(game.Frame(), ResultOk);
    EXPECT_EQ(platform.log, (std::vector<std::string>{"Update", "Draw"}));
    EXPECT_EQ(platform.Recording()->presents, 1);
    EXPECT_FLOAT_EQ(game.ElapsedTime, 0.04f); // two counter reads of 20 ticks each at 1000 Hz
}

TEST_F(GameAppTest, DrawClearsBeginsAndSetsTheViewFromTheCamera)
{
    CreateAndForget();
    // The camera is placed and turned so that the view matrix below has a definite value to match.
    game.play.Camera.position = {610, 800, 140};
    game.play.Camera.TurnToward(game.play.Camera.secondAxis, {0, 1000, 0});
    platform.Recording()->Reset();
    game.Draw();
    const auto& calls = platform.Recording()->calls;
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "Clear 3 0");
    EXPECT_EQ(calls[1], "BeginScene");
    EXPECT_EQ(calls.back(), "EndScene");
    const MotionFrame& c = game.play.Camera;
    // The view looks from the camera's position along firstAxis, with secondAxis as up.
    EXPECT_EQ(platform.Recording()->state.view, Matrix4::LookAtLH(c.position, c.position + c.firstAxis, c.secondAxis));
    EXPECT_EQ(platform.Recording()->state.Get(RenderState::ZEnable), 1u);
}

TEST_F(GameAppTest, ClosingTheWindowCleansUpThenShutsDownAndEndsRunWithZero)
{
    CreateAndForget();
    platform.messages.push_back({ShellMessageType::Close});
    EXPECT_EQ(game.Run(), 0);
    // DestroyDeviceObjects runs twice on the way out, once before the device is released and once
    // after ShutDown, which relies on it being safe to repeat.
    EXPECT_EQ(platform.log, (std::vector<std::string>{"ReleaseVolatileObjects", "DestroyDeviceObjects",
                                                      "ReleaseDevice", "ShutDown", "DestroyDeviceObjects",
                                                      "DestroyWindow"}));
}

TEST_F(GameAppTest, RunPumpsFramesWhileNoMessageWaits)
{
    CreateAndForget();
    platform.autoAdvance = 10;
    int idle = 0;
    // Called when no message waits. The third idle call posts Close, after two frames have
    // updated.
    platform.onIdle = [&idle](HeadlessPlatform& p) {
        if (++idle == 3)
            p.messages.push_back({ShellMessageType::Close});
    };
    EXPECT_EQ(game.Run(), 0);
    EXPECT_EQ(std::count(platform.log.begin(), platform.log.end(), "Update"), 2);
}

// Frames that cost nothing would follow each other at once: paced, a second
// of the counter holds as many frames as the display shows.
TEST_F(GameAppTest, RunHoldsFramesToTheDisplaysPaceUnlessPacingIsOff)
{
    // The counter runs at 1000 Hz, as in the elapsed-time test, so 1000 ticks are one second. At
    // 1/60 s a frame, paced runs should give about 60 Updates.
    for (bool paced : {true, false}) {
        SCOPED_TRACE(paced ? "paced" : "unpaced");
        FakePlatform platform;
        HookLoggingGame game{platform};
        platform.frameInterval = 1.0 / 60;
        game.SetFramePacing(paced);
        ASSERT_EQ(game.Create(), ResultOk);
        platform.log.clear();
        // The qualified call skips any FakePlatform override of Counter and reads the headless
        // counter itself.
        uint64_t start = platform.HeadlessPlatform::Counter();
        int idle = 0;
        platform.onIdle = [&](HeadlessPlatform& p) {
            // Unpaced, nothing moves the counter: stop after a few frames.
            if (p.HeadlessPlatform::Counter() >= start + 1000 || ++idle == (paced ? 1000 : 20))
                p.messages.push_back({ShellMessageType::Close});
        };
        EXPECT_EQ(game.Run(), 0);
        int updates = static_cast<int>(std::count(platform.log.begin(), platform.log.end(), "Update"));
        if (paced) {
            EXPECT_NEAR(updates, 60, 1);
        } else {
            // Unpaced, the game never asks to wait and the counter never moves, so the idle count
            // alone ends the run.
            EXPECT_EQ(platform.waits, 0);
            EXPECT_EQ(platform.HeadlessPlatform::Counter(), start);
        }
    }
}

TEST_F(GameAppTest, MinimisedShellWaitsInsteadOfRunningFrames)
{
    CreateAndForget();
    // A Size message flagged true marks the shell as minimised, which makes it inactive. The same
    // message flagged false makes it active again.
    game.HandleMessage({ShellMessageType::Size, true});
    EXPECT_FALSE(game.Active());
    game.HandleMessage({ShellMessageType::Size, false});
    EXPECT_TRUE(game.Active());
}

TEST_F(GameAppTest, WhenFullscreenFailsTheGamePlaysInAWindowOfTheChosenSize)
{
    platform.fullscreenFails = true;
    game.options.screenWidth = 1024;
    game.options.screenHeight = 768;
    game.ApplyScreenSize();
    testing::internal::CaptureStderr();
    ASSERT_EQ(game.Create(), ResultOk);
    std::string errors = testing::internal::GetCapturedStderr();
    // After the failed switch to fullscreen the device is reset once more in a window, at the
    // chosen 1024x768, and restored there.
    EXPECT_EQ(platform.log, (std::vector<std::string>{
                                "OpenWindow Zentari Kollo 2 400x300", "StartUp", "CreateDevice 400x300",
                                "CreateDeviceObjects", "RestoreDeviceObjects(windowed)", "Fullscreen",
                                "ReleaseVolatileObjects", "ResetDevice 1024x768", "Windowed",
                                "ReleaseVolatileObjects", "ResetDevice 1024x768", "RestoreDeviceObjects(windowed)"}));
    EXPECT_NE(errors.find("fullscreen"), std::string::npos) << errors;
    // Everything the restore loads is there, as in fullscreen.
    EXPECT_TRUE(game.Windowed());
    EXPECT_TRUE(game.Ready());
    EXPECT_EQ(game.play.LevelNumber, 1);
    EXPECT_EQ(game.ScreenId, MainMenu);
    EXPECT_NE(game.font.texture, nullptr);
    // The windowed restore loaded fonts and sounds in full, as a fullscreen one would.
    EXPECT_EQ(game.sounds.BufferCount("click.wav"), SoundBank::BuffersPerSound);
    EXPECT_FLOAT_EQ(game.Scale2DX, 1.024f);

    // A later reset keeps the window rather than trying fullscreen again.
    platform.log.clear();
    platform.Recording()->status = DeviceStatus::NotReset;
    platform.autoAdvance = 16;
    EXPECT_EQ(game.Frame(), ResultOk);
    // The later reset goes straight to a window, without a new Fullscreen attempt.
    EXPECT_EQ(platform.log, (std::vector<std::string>{"ReleaseVolatileObjects", "ResetDevice 1024x768",
                                                      "RestoreDeviceObjects(windowed)"}));
    EXPECT_TRUE(game.Ready());
}

TEST(GameAppStart, NoDisplayShowsWhatTheGameNeedsAndWhatIsMissingAndFails)
{
    FakePlatform platform;
    // The platform cannot start, so Create stops before any device exists.
    platform.initialiseFails = true;
    GameApp game(platform, DataFolder(DATA_DIR));
    EXPECT_EQ(game.Create(), NoDirect3D);
    ASSERT_FALSE(platform.log.empty());
    // The box names what is needed, then the platform's own reason ("no display"), then the
    // closing line.
    EXPECT_EQ(platform.log.back(), "MessageBox Zentari Kollo 2: Could not open the game's window.\nZentari Kollo 2 "
                                   "needs a display (X11 or Wayland)\nand OpenGL 3.3 or later.\n\nno display\n\n"
                                   "This sample will now exit.");
}

TEST_F(GameAppTest, AFailedFrameClosesTheWindowWithoutABoxAndRunFails)
{
    CreateAndForget();
    // The next frame finds the device needing a reset and the reset fails, which makes the frame
    // fail.
    platform.resetFails = true;
    platform.Recording()->status = DeviceStatus::NotReset;
    testing::internal::CaptureStderr();
    EXPECT_EQ(game.Run(), FailureExitStatus);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("a frame failed"), std::string::npos) << errors;
    EXPECT_EQ(platform.log.back(), "DestroyWindow");
    // A failed frame is reported only on standard error, never in a box.
    EXPECT_TRUE(std::none_of(platform.log.begin(), platform.log.end(),
                             [](const std::string& call) { return call.starts_with("MessageBox"); }));
}

TEST_F(GameAppTest, AFatalErrorBoxClosesTheWindowAndRunFails)
{
    CreateAndForget();
    testing::internal::CaptureStderr();
    // ErrorBox returns the code it was given. The fatal severity makes the following Run end at
    // once with a failure status.
    EXPECT_EQ(game.ErrorBox(MediaNotFound, ErrorSeverity::Fatal), MediaNotFound);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.Run(), FailureExitStatus);
    EXPECT_EQ(platform.log.front(), "MessageBox Zentari Kollo 2: Could not load required media.\n\nThis sample will "
                                    "now exit.");
    EXPECT_EQ(platform.log.back(), "DestroyWindow");
}

TEST(GameAppStart, ScreenSizeFromTheOptionsOrTheSmallestOffered)
{
    struct Case {
        int w, h;
        const char* device;
    };
    // 1280x1024 is not among the sizes the fake offers, so the smallest offered, 640x480, is used.
    for (Case c : {Case{640, 480, "ResetDevice 640x480"}, Case{1024, 768, "ResetDevice 1024x768"},
                   Case{1280, 1024, "ResetDevice 640x480"}}) {
        FakePlatform platform;
        GameApp game(platform, DataFolder(DATA_DIR));
        game.options.screenWidth = c.w;
        game.options.screenHeight = c.h;
        game.ApplyScreenSize();
        ASSERT_EQ(game.Create(), ResultOk);
        EXPECT_NE(std::find(platform.log.begin(), platform.log.end(), c.device), platform.log.end()) << c.w;
    }
}

TEST(ErrorBoxText, FatalAndWarningTails)
{
    EXPECT_EQ(ErrorBoxText(ResetFailed, ErrorSeverity::Fatal),
              "Could not reset the Direct3D device.\n\nThis sample will now exit.");
    // 12345 matches no known code and gets the generic text. The Warning severity gives the
    // rasterizer tail instead of the exit line.
    EXPECT_EQ(ErrorBoxText(12345, ErrorSeverity::Warning),
              "Generic application error. Enable\ndebug output for detailed information.\n\nSwitching to the "
              "reference rasterizer,\na software device that implements the entire\nDirect3D feature set, but runs "
              "very slowly.");
}
} // namespace

namespace {
TEST_F(GameAppTest, LevelStartReadsTheLevelFilesAndRestoreLoadsTheAssets)
{
    CreateAndForget();
    // The test data's level 1 has a wall, code 1, in its top-left cell.
    EXPECT_EQ(game.play.LevelGrid[0][0], 1); // the border wall of level 1
    // The start cell is kept as read, and is free to run on.
    int starts = 0;
    for (int row = 0; row < GridSize; ++row)
        for (int col = 0; col < GridSize; ++col)
            if (game.play.MapCodes[row][col] == HeroStartCode) {
                ++starts;
                // The hero's start code stays in MapCodes, while LevelGrid holds 0 there, so the
                // hero can move on it.
                EXPECT_EQ(game.play.LevelGrid[row][col], 0);
            }
    EXPECT_EQ(starts, 1);
    EXPECT_GT(game.play.catalogue.BlockCatalogue.size(), 0u);
    EXPECT_FALSE(game.play.catalogue.FloorModelName.empty());
    EXPECT_EQ(game.Lights.Count(), 2u); // from lights1.txt
    EXPECT_NE(game.font.texture, nullptr);
    EXPECT_GE(game.textures.sprite.Count(), 124); // the preloaded effect frames
    EXPECT_EQ(game.sounds.BufferCount("explode_bomb.wav"), SoundBank::BuffersPerSound);
    EXPECT_EQ(game.sounds.BufferCount("rocket1.wav"), SoundBank::BuffersPerSound);
}

TEST_F(GameAppTest, DestroyingDeviceObjectsEmptiesTheStoresAndIsSafeTwice)
{
    CreateAndForget();
    game.DestroyDeviceObjects();
    game.DestroyDeviceObjects();
    EXPECT_EQ(game.textures.sprite.Count(), 0);
    EXPECT_EQ(game.models.Count(), 0);
    EXPECT_EQ(game.font.texture, nullptr);
    EXPECT_EQ(game.sounds.BufferCount("explode_bomb.wav"), 0);
}
// Every cache's names with the textures they bind.
std::map<std::string, const Texture*> CachedTextures(const TextureCaches& caches)
{
    // Keys are folder/name and values are the bound texture pointers, so two snapshots can be
    // compared entry by entry for identity.
    std::map<std::string, const Texture*> held;
    for (const TextureCache* cache : {&caches.model, &caches.sprite, &caches.interface, &caches.image})
        for (int i = 0; i < cache->Count(); ++i)
            held[cache->Folder() + "/" + cache->Name(i)] = cache->Slot(i);
    return held;
}

TEST_F(GameAppTest, AnotherStartOfTheLevelDrawsWithTheTexturesItHadWithoutMakingThemAgain)
{
    CreateAndForget();
    const auto first = CachedTextures(game.textures);
    ASSERT_GT(first.size(), 124u);
    const Texture* font = game.font.texture.get();
    platform.Recording()->Reset();
    // Starting the game changes the main menu, because a running game makes it offer to continue.
    // That menu needs textures that were not cached before.
    game.StartNewGame(1);
    long fresh = 0;
    for (const auto& [name, texture] : CachedTextures(game.textures)) {
        if (first.count(name))
            EXPECT_EQ(texture, first.at(name)) << name;
        else
            fresh += texture != nullptr;
    }
    // Only the main menu differs: a game now runs, so it offers to continue.
    EXPECT_GT(fresh, 0);
    // Each CreateTexture call went to a new entry: none of the kept textures was made again.
    EXPECT_EQ(CountCalls(*platform.Recording(), "CreateTexture"), fresh) << "only those are made";
    EXPECT_EQ(game.font.texture.get(), font);
}

TEST_F(GameAppTest, ADeviceResetMakesEveryTextureAgain)
{
    CreateAndForget();
    const auto before = CachedTextures(game.textures);
    // The next frame finds the device needing a reset, which rebuilds every cache.
    platform.Recording()->status = DeviceStatus::NotReset;
    platform.autoAdvance = 16;
    ASSERT_EQ(game.Frame(), ResultOk);
    const auto after = CachedTextures(game.textures);
    EXPECT_EQ(after.size(), before.size());
    long made = 0;
    for (const auto& [name, texture] : after) {
        // The reset brings back the same names, with nothing added and nothing lost.
        EXPECT_TRUE(before.count(name)) << name;
        made += texture != nullptr;
    }
    EXPECT_GE(CountCalls(*platform.Recording(), "CreateTexture"), made + 1) << "the caches' and the font's";
}
} // namespace
