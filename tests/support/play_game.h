#pragma once
// The real game on the scripted platform, driven a frame at a time: levels
// are started as the menus start them, keys are held and released, and every
// frame runs the game's own update and drawing.
#include <cstdlib>
#include <string>

#include "core/random.h"
#include "platform/user_folder.h"
#include "platform/virtual_keys.h"
#include "saves/options_file.h"
#include "shell/game_app.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"
#include "support/vector_expect.h"

namespace kollo2 {

// The small levels of tests/fixtures/levels/play.
inline std::string PlayFixtureFolder() { return std::string(FIXTURES_DIR) + "/levels/play"; }

// The application with the shell's own frame (time, device checks, update,
// draw, present) open to the test.
class SteppedGame : public GameApp {
public:
    using GameApp::GameApp;
    using DisplayShell::Frame;
};

class PlayGame {
public:
    static constexpr float FrameStep = 1.0f / 60.0f;

    // The options are written to a player folder of the test's own before the
    // game starts; the game reads the generated data folder.
    explicit PlayGame(const GameOptions& options = QuietOptions())
    {
        setenv("XDG_DATA_HOME", home_.Path().c_str(), 1);
        EXPECT_TRUE(WriteOptions(UserFolder(), options));
        game.options = options;
        created_ = game.Create() == ResultOk;
    }
    ~PlayGame() { game.ShutDown(); }

    // Sound on, so the effects are asked for (and heard by the silent device);
    // music off.
    static GameOptions QuietOptions()
    {
        GameOptions options;
        options.musicOn = 0;
        return options;
    }

    bool Created() const { return created_; }

    // Starts a level of the folder's levels as the menus do, in play, with a
    // seeded generator.
    void StartLevel(int level, const std::string& gameFolder = PlayFixtureFolder(), int lives = 5)
    {
        game.GameFolder = gameFolder;
        game.play.LevelNumber = level - 1;
        game.play.Lives = lives;
        game.play.GameRunning = true;
        game.LoadLevel();
        game.GameMode = ModePlay;
        GameRandom::Seed(2024);
    }

    // One frame of the given length: update, then draw. The recording keeps
    // only this frame, so a long run does not hold every draw it made.
    void Frame(float dt = FrameStep)
    {
        platform.Recording()->Reset();
        game.ElapsedTime = dt;
        game.Update();
        game.Draw();
        time_ += game.ElapsedTime;
    }
    // Whole frames until at least that much frame time has passed.
    void Run(float seconds, float dt = FrameStep)
    {
        const double end = time_ + seconds - 1e-6;
        while (time_ < end)
            Frame(dt);
    }
    // Frames until the condition holds or the time runs out; whether it held.
    template <typename Condition>
    bool RunUntil(Condition condition, float seconds, float dt = FrameStep)
    {
        const double end = time_ + seconds;
        while (time_ < end) {
            if (condition())
                return true;
            Frame(dt);
        }
        return condition();
    }

    void Hold(int virtualKey) { platform.input.keys[virtualKey] = true; }
    void Release(int virtualKey) { platform.input.keys[virtualKey] = false; }
    void ReleaseAll() { platform.input.keys.clear(); }

    PlayState& play() { return game.play; }
    PlayerCharacter& hero() { return *game.play.Hero; }

    TempFolder home_;
    FakePlatform platform;
    SteppedGame game{platform, DataFolder(DATA_DIR)};

private:
    bool created_ = false;
    double time_ = 0.0;
};

} // namespace kollo2
