#pragma once
// The display shell: window, device, frame clock and message pump. It calls
// the game's lifecycle hooks at fixed moments; the game overrides them.
#include <string>

#include "platform/shell_platform.h"
#include "shell/error_box.h"
#include "shell/frame_pacer.h"
#include "shell/shell_timer.h"

namespace kollo2 {

class DisplayShell {
public:
    explicit DisplayShell(ShellPlatform& platform);
    virtual ~DisplayShell() = default;
    DisplayShell(const DisplayShell&) = delete;
    DisplayShell& operator=(const DisplayShell&) = delete;

    // Lifecycle hooks, in the order the shell knows them.
    virtual ResultCode StartUp() { return ResultOk; }
    virtual ResultCode CreateDeviceObjects() { return ResultOk; }
    virtual ResultCode RestoreDeviceObjects() { return ResultOk; }
    virtual ResultCode Update() { return ResultOk; }
    virtual ResultCode Draw() { return ResultOk; }
    virtual ResultCode ReleaseVolatileObjects() { return ResultOk; }
    virtual ResultCode DestroyDeviceObjects() { return ResultOk; }
    virtual ResultCode ShutDown() { return ResultOk; }

    ResultCode Create();
    // Pumps messages and runs frames until the window is closed; the exit
    // status: 0, or FailureExitStatus after a fatal error box or a failed frame.
    int Run();
    virtual ResultCode HandleMessage(const ShellMessage& message);
    // Closes as the window's close button does, once the frame in progress
    // has ended: the clean-up must not pull the device from under it.
    void RequestClose() { closeRequested_ = true; }

    ResultCode ToggleFullscreen();
    // Shows the error box for a kind (with the reason, when one is known) and
    // returns the kind; a fatal box closes the window and Run then fails.
    ResultCode ErrorBox(ResultCode kind, ErrorSeverity severity, const std::string& reason = {});

    Device* device() const { return device_; }
    ShellPlatform& platform() const { return platform_; }
    bool Windowed() const { return windowed_; }
    bool Active() const { return active_; }
    bool Ready() const { return ready_; }
    int BackBufferWidth() const { return device_ ? device_->BackBufferWidth() : 0; }
    int BackBufferHeight() const { return device_ ? device_->BackBufferHeight() : 0; }
    // The width presented to the player: the back buffer's.
    int PresentationWidth() const { return presentation_.width; }
    // Frames are held to the display's pace (on by default); benchmarks and
    // tools that measure turn it off.
    void SetFramePacing(bool on);
    double FrameInterval() const { return pacer_.Interval(); }

    float AppTime = 0.0f;
    float ElapsedTime = 0.0f;

protected:
    // Settings a game may change before Create.
    std::string windowTitle_; // the game names its window
    int creationWidth_ = 400;
    int creationHeight_ = 300;
    // The fullscreen resolution.
    int fullscreenWidth_ = 800;
    int fullscreenHeight_ = 600;

    // Runs one frame; also used by tests to step the shell.
    ResultCode Frame();

    // Lets the device go; a game drops what it made on it first.
    virtual void ReleaseDevice();

private:
    // On failure, error says why when the platform knows.
    ResultCode InitialiseDevice(std::string& error);
    ResultCode ResetDevice();
    PresentParameters CurrentPresentParameters() const;
    void Cleanup();
    void UpdateFramePacing();
    // Waits for the next frame's turn unless a message comes first; true
    // when a message was received.
    bool NextMessage(ShellMessage& message);

    ShellPlatform& platform_;
    ShellTimer timer_;
    FramePacer pacer_;
    bool framePacing_ = true;
    Device* device_ = nullptr;
    PresentParameters presentation_;
    bool windowed_ = true;
    bool active_ = false;
    bool ready_ = false;
    bool windowOpen_ = false;
    bool quit_ = false;
    bool closeRequested_ = false;
    int exitStatus_ = 0;
};

} // namespace kollo2
