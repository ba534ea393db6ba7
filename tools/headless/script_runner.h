#pragma once
// Runs a script against the game: commands between frames, frames at the
// fixed step. It drives the shell's own message loop from the headless
// platform's idle call, so every frame goes through the shell exactly as in
// the game.
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

#include "command_line.h"
#include "platform/headless_platform.h"
#include "script_command.h"
#include "shell/game_app.h"
#include "state_writer.h"

namespace kollo2 {

class ScriptRunner {
public:
    // Counter ticks in one frame; the counter's frequency makes them exactly one step.
    static constexpr uint64_t TicksPerFrame = 1'000'000;
    static uint64_t CounterFrequency(double step);

    // Relative paths in the script (shot) are taken from launchFolder: the
    // game works inside its data folder.
    ScriptRunner(GameApp& game, HeadlessPlatform& platform, std::istream& script, const RunnerSettings& settings,
                 std::filesystem::path launchFolder, std::ostream& out, std::ostream& errors);

    // The platform's idle call: lets the next frame of a run go, or runs
    // script lines until one asks for frames. At the end of the script, or
    // after a line that cannot run, it closes the game's window.
    void OnIdle();

    // 0, or 2 after a line that could not run.
    int ExitStatus() const { return status_; }
    RunClock Clock() const { return {frame_, static_cast<double>(frame_) * step_}; }

private:
    // False with the reason when the command cannot run.
    bool Execute(const ScriptCommand& command, std::string& error);
    bool WriteShot(const std::string& file, std::string& error);
    void LetOneFrameGo();
    void Finish();

    GameApp& game_;
    HeadlessPlatform& platform_;
    std::istream& script_;
    double step_;
    bool gl_;
    std::filesystem::path launchFolder_;
    std::ostream& out_;
    std::ostream& errors_;
    long lineNumber_ = 0;
    long framesDue_ = 0;
    long frame_ = 0;
    bool finished_ = false;
    int status_ = 0;
};

} // namespace kollo2
