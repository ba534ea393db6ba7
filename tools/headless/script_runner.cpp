/*
 * Runs a script against the game one idle call at a time: each call lets one pending frame go, or
 * else reads and executes script lines until one of them asks for frames. A frame passes by
 * advancing the platform's counter by TicksPerFrame ticks, which CounterFrequency turns into
 * exactly one step. While the bot steers, FrameDue gives it each frame and stops it when the run
 * ends or it gives up. A line that fails to parse or execute prints its number and reason, sets
 * the exit status to 2 and finishes. Finishing posts a Close message, and finished_ keeps any
 * later idle calls from doing anything.
 */
#include "script_runner.h"

#include <cmath>

#include "platform/gl_device.h"
#include "platform/image_encode.h"

namespace kollo2 {

// Ticks per second that make TicksPerFrame ticks last one step: a step of 1/60 gives 60,000,000.
uint64_t ScriptRunner::CounterFrequency(double step)
{
    return static_cast<uint64_t>(std::llround(static_cast<double>(TicksPerFrame) / step));
}

ScriptRunner::ScriptRunner(GameApp& game, HeadlessPlatform& platform, std::istream& script,
                           const RunnerSettings& settings, std::filesystem::path launchFolder, std::ostream& out,
                           std::ostream& errors)
    : game_(game), platform_(platform), script_(script), step_(settings.step), gl_(settings.gl),
      launchFolder_(std::move(launchFolder)), out_(out), errors_(errors)
{
}

// For example, 0.5 s at a step of 1/60 is 30 − 1e-6, which rounds up to 30 frames, while 0.51 s is
// 30.6, which rounds up to 31.
long ScriptRunner::FramesFor(double seconds) const
{
    // Whole frames until at least that much time; the tolerance keeps
    // 1 / (1/60) from counting as a little over 60 frames.
    return static_cast<long>(std::ceil(seconds / step_ - 1e-6));
}

void ScriptRunner::OnIdle()
{
    if (finished_)
        return;
    // Lines run only while no frame is due. A Run, Frames or Bot line with a positive count ends
    // the loop, and its first frame goes in this same idle call; a count of zero lets the next
    // line run at once.
    while (!FrameDue()) {
        std::string line;
        if (!std::getline(script_, line)) {
            Finish();
            return;
        }
        ++lineNumber_;
        ScriptCommand command;
        std::string error;
        // A parse failure short-circuits, so Execute never sees the line. Both calls leave their
        // reason in error.
        if (!ParseScriptLine(line, command, error) || !Execute(command, error)) {
            errors_ << "line " << lineNumber_ << ": " << error << std::endl;
            status_ = 2;
            Finish();
            return;
        }
    }
    // Only one frame per idle call, so the shell's own loop handles each frame before the next one
    // is let go.
    LetOneFrameGo();
}

bool ScriptRunner::FrameDue()
{
    // When the run's frames are used up, SteerFrame is not called at all. When it returns false,
    // the remaining frames are dropped so that the next idle call goes back to reading lines.
    if (bot_.Steering() && (framesDue_ == 0 || !bot_.SteerFrame(game_, platform_.input))) {
        bot_.Stop(platform_.input);
        framesDue_ = 0;
    }
    return framesDue_ > 0;
}

void ScriptRunner::LetOneFrameGo()
{
    // The runner's frame count feeds Clock(), so a state line's time is frame_ times step_.
    --framesDue_;
    ++frame_;
    // The recording holds the frame being drawn, not the whole run.
    if (RecordingDevice* recording = platform_.Recording())
        recording->Reset();
    platform_.AdvanceCounter(TicksPerFrame);
}

void ScriptRunner::Finish()
{
    // Set before Close is posted, so idle calls that arrive before the window closes read no more
    // lines.
    finished_ = true;
    platform_.messages.push_back({ShellMessageType::Close});
}

bool ScriptRunner::Execute(const ScriptCommand& command, std::string& error)
{
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Nothing: return true;
    case Kind::NewGame: game_.StartNewGame(command.level, command.lives); return true;
    case Kind::Hold:
        for (int key : command.keys)
            platform_.input.keys[key] = true;
        return true;
    case Kind::Release:
        // Release with no keys lets every key go; otherwise only the listed keys are removed.
        if (command.keys.empty())
            platform_.input.keys.clear();
        for (int key : command.keys)
            platform_.input.keys.erase(key);
        return true;
    case Kind::Run:
        // No frame is due whenever a line runs, so assigning the count starts a fresh run rather
        // than adding to one.
        framesDue_ = FramesFor(command.seconds);
        return true;
    case Kind::Frames: framesDue_ = command.frames; return true;
    case Kind::Bot:
        framesDue_ = FramesFor(command.seconds);
        bot_.Start();
        return true;
    case Kind::Hero: return PutHero(command, error);
    // Overwrites the level's remaining time directly.
    case Kind::Clock: game_.play.TimeLeft = static_cast<float>(command.seconds); return true;
    case Kind::Bonus: return PlaceBonus(command, error);
    case Kind::State: out_ << StateLine(game_, Clock()) << std::endl; return true;
    case Kind::Grid: out_ << GridLine(game_) << std::endl; return true;
    case Kind::Shot: return WriteShot(command.file, error);
    case Kind::Click: game_.menus.ClickAt(command.x, command.y); return true;
    case Kind::Press:
        // Outside the menus, Press fails with the same message as a widget that cannot be found.
        if (game_.GameMode == ModeMenu && game_.menus.Press(command.text))
            return true;
        error = "no visible widget '" + command.text + "' on the screen";
        return false;
    case Kind::Type: game_.menus.Type(command.text); return true;
    case Kind::Widgets: out_ << WidgetsLine(game_.menus.ListWidgets()) << std::endl; return true;
    case Kind::Memory: out_ << MemoryLine() << std::endl; return true;
    }
    // Reached only by a kind value outside the enumerators.
    return true;
}

bool ScriptRunner::PutHero(const ScriptCommand& command, std::string& error)
{
    // The hero could never have walked into a block.
    if (game_.play.LevelGrid[command.row][command.column] != 0) {
        error = "the cell is not free";
        return false;
    }
    game_.play.Hero->PutOnCell(command.row, command.column);
    return true;
}

bool ScriptRunner::PlaceBonus(const ScriptCommand& command, std::string& error)
{
    if (!game_.play.PlaceBonusOnCell(command.model, command.row, command.column)) {
        error = "no bonus is called '" + command.model + "'";
        return false;
    }
    return true;
}

bool ScriptRunner::WriteShot(const std::string& file, std::string& error)
{
    // The dynamic_cast gives null for any device that is not a GlDevice, so a run without --gl, or
    // on another device, fails the same way.
    auto* device = gl_ ? dynamic_cast<GlDevice*>(game_.device()) : nullptr;
    if (!device) {
        error = "shot needs --gl";
        return false;
    }
    Image frame;
    if (!device->ReadPixels(frame)) {
        error = "no frame has been shown yet";
        return false;
    }
    // With std::filesystem's operator/, an absolute file replaces launchFolder_ entirely.
    std::filesystem::path path = launchFolder_ / file; // an absolute file stays as it is
    if (!WritePng(path.string(), frame)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace kollo2
