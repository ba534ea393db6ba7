/*
 * Runs the window and its graphics device through a platform object and drives the game through
 * the virtual hooks. Create opens the window and device, then Run loops: messages come first, and
 * a Frame runs only while the shell is active and ready, paced by FramePacer against the shell
 * timer. Device objects are made by CreateDeviceObjects and then RestoreDeviceObjects. On failure
 * and on close they are dropped in reverse order: ReleaseVolatileObjects, DestroyDeviceObjects,
 * then ReleaseDevice. ready_ gates framing and stays false while the device is being switched.
 */
#include "shell/display_shell.h"

#include <cstdio>

#include "platform/fatal_error.h"

namespace kollo2 {

DisplayShell::DisplayShell(ShellPlatform& platform)
    : platform_(platform), timer_([&platform] { return platform.Counter(); }, platform.CounterFrequency())
{
}

PresentParameters DisplayShell::CurrentPresentParameters() const
{
    if (windowed_)
        return {creationWidth_, creationHeight_, true};
    return {fullscreenWidth_, fullscreenHeight_, false};
}

ResultCode DisplayShell::Create()
{
    std::string error;
    // A failure here comes before windowOpen_ is set, so the fatal box has no window to close.
    if (!platform_.Initialise(error) || !platform_.OpenWindow(windowTitle_, creationWidth_, creationHeight_, error))
        return ErrorBox(NoDirect3D, ErrorSeverity::Fatal, error);
    windowOpen_ = true;
    active_ = true;
    windowed_ = true;

    ResultCode result = StartUp();
    std::string deviceError;
    if (result >= 0)
        result = InitialiseDevice(deviceError);
    if (result < 0)
        return ErrorBox(result, ErrorSeverity::Fatal, deviceError);

    timer_(TimerCommand::Start);
    ready_ = true;
    return ResultOk;
}

ResultCode DisplayShell::InitialiseDevice(std::string& error)
{
    presentation_ = CurrentPresentParameters();
    device_ = platform_.CreateDevice(presentation_, error);
    if (!device_)
        return NoDirect3D;
    UpdateFramePacing();
    ResultCode result = CreateDeviceObjects();
    if (result >= 0)
        result = RestoreDeviceObjects();
    // Unwinds in reverse order so that no device objects outlive the device; device_ ends null.
    if (result < 0) {
        ReleaseVolatileObjects();
        DestroyDeviceObjects();
        ReleaseDevice();
    }
    return result;
}

void DisplayShell::ReleaseDevice()
{
    platform_.ReleaseDevice();
    device_ = nullptr;
}

ResultCode DisplayShell::ResetDevice()
{
    // Volatile objects are dropped before the reset, and RestoreDeviceObjects makes them again
    // after it.
    ReleaseVolatileObjects();
    presentation_ = CurrentPresentParameters();
    if (!platform_.ResetDevice(presentation_))
        return ResetFailed;
    UpdateFramePacing(); // fullscreen may be on another display
    return RestoreDeviceObjects();
}

ResultCode DisplayShell::ToggleFullscreen()
{
    // While not ready, Run skips frames and NextMessage stops pacing until the switch has ended.
    ready_ = false;
    windowed_ = !windowed_;
    platform_.SetFullscreen(!windowed_, creationWidth_, creationHeight_);
    ResultCode result = ResetDevice();
    if (result < 0) {
        if (!windowed_)
            return result; // stays not ready; the caller decides
        // Going back to a window failed: start over on a fresh windowed device.
        ReleaseVolatileObjects();
        DestroyDeviceObjects();
        ReleaseDevice();
        std::string error;
        result = InitialiseDevice(error);
        if (result < 0)
            return ErrorBox(result, ErrorSeverity::Fatal, error);
    }
    ready_ = true;
    return ResultOk;
}

ResultCode DisplayShell::Frame()
{
    switch (device_->TestCooperativeLevel()) {
    case DeviceStatus::Lost: return ResultOk; // nothing to draw on until it comes back
    case DeviceStatus::NotReset: return ResetDevice();
    case DeviceStatus::Ok: break;
    }
    float appTime = static_cast<float>(timer_(TimerCommand::AppTime));
    float elapsed = static_cast<float>(timer_(TimerCommand::Elapsed));
    // A zero elapsed time skips Update and Draw, so AppTime and ElapsedTime keep their last
    // values.
    if (elapsed == 0.0f)
        return ResultOk;
    AppTime = appTime;
    ElapsedTime = elapsed;
    ResultCode result = Update();
    // The input frame ends even when Update failed, since this runs before the result is checked.
    platform_.Input().EndFrame();
    if (result < 0)
        return result;
    result = Draw();
    if (result < 0)
        return result;
    device_->Present();
    return ResultOk;
}

void DisplayShell::SetFramePacing(bool on)
{
    framePacing_ = on;
    UpdateFramePacing();
}

void DisplayShell::UpdateFramePacing()
{
    // Frames are unpaced while pacing is off or before a device exists; otherwise the interval
    // comes from the platform.
    pacer_.SetInterval(framePacing_ && device_ ? platform_.FrameInterval() : 0.0);
}

bool DisplayShell::NextMessage(ShellMessage& message)
{
    // An inactive shell blocks in WaitMessage and always reports a message.
    if (!active_) {
        platform_.WaitMessage(message);
        return true;
    }
    // Waits shorter than ShortestWait are too short for the timer, so they fall through to a plain
    // poll.
    double wait = ready_ && pacer_.Interval() > 0.0 ? pacer_.SecondsToWait(timer_(TimerCommand::Absolute)) : 0.0;
    if (wait >= FramePacer::ShortestWait)
        return platform_.WaitMessageFor(message, wait);
    return platform_.PollMessage(message);
}

int DisplayShell::Run()
{
    while (!quit_) {
        // A requested close runs here, between frames; handling Close sets quit_, which ends the
        // loop.
        if (closeRequested_) {
            HandleMessage({ShellMessageType::Close});
            continue;
        }
        ShellMessage message;
        if (NextMessage(message)) {
            HandleMessage(message);
            continue;
        }
        if (!active_ || !ready_)
            continue;
        // The pacer is told the frame's start before the frame runs, so the next due time counts
        // from this moment.
        if (pacer_.Interval() > 0.0)
            pacer_.FrameStarted(timer_(TimerCommand::Absolute));
        if (ResultCode result = Frame(); result < 0) {
            // No box for a failed frame: the window closes and the game ends.
            std::fprintf(stderr, "kollo2: a frame failed (%d); the game ends\n", result);
            exitStatus_ = FailureExitStatus;
            HandleMessage({ShellMessageType::Close});
        }
    }
    return exitStatus_;
}

ResultCode DisplayShell::HandleMessage(const ShellMessage& message)
{
    switch (message.type) {
    case ShellMessageType::Size:
        active_ = !message.minimised;
        // When minimised in fullscreen, the platform is told the device is lost; Frame resets the
        // device once it reports NotReset.
        if (message.minimised && !windowed_)
            platform_.NotifyDeviceLost();
        break;
    case ShellMessageType::FocusLost:
        if (!windowed_)
            platform_.NotifyDeviceLost();
        break;
    case ShellMessageType::Paint:
        // In a window while not ready, Paint presents the back buffer as it stands.
        if (windowed_ && device_ && !ready_)
            device_->Present();
        break;
    case ShellMessageType::Close:
        Cleanup();
        if (windowOpen_) {
            platform_.DestroyWindow();
            windowOpen_ = false;
        }
        quit_ = true;
        break;
    case ShellMessageType::FocusGained:
    case ShellMessageType::Other:
        break;
    }
    return ResultOk;
}

void DisplayShell::Cleanup()
{
    active_ = false;
    ready_ = false;
    // Device objects are dropped only when a device exists, but ShutDown runs in every case.
    if (device_) {
        ReleaseVolatileObjects();
        DestroyDeviceObjects();
        ReleaseDevice();
    }
    ShutDown();
}

ResultCode DisplayShell::ErrorBox(ResultCode kind, ErrorSeverity severity, const std::string& reason)
{
    std::string text = ErrorBoxText(kind, severity, reason);
    std::fprintf(stderr, "%s\n", text.c_str());
    platform_.ShowMessage(severity == ErrorSeverity::Fatal ? MessageBoxIcon::Error : MessageBoxIcon::Warning,
                          windowTitle_, text);
    // Only a fatal box sets the failing exit status and closes the window, and closing the window
    // also ends Run.
    if (severity == ErrorSeverity::Fatal) {
        exitStatus_ = FailureExitStatus;
        if (windowOpen_)
            HandleMessage({ShellMessageType::Close});
    }
    return kind;
}

} // namespace kollo2
