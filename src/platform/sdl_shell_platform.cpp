/*
 * SDL implementation of ShellPlatform. Initialise brings up the video subsystem, OpenWindow
 * creates the GameWindow, and CreateDevice builds the GL device on that window. The destructor and
 * DestroyWindow free the device before the window. Every SDL event taken by PollMessage,
 * WaitMessage or WaitMessageFor passes through Translate. Translate first hands the event to the
 * SdlInput so presses and wheel steps are latched, then turns the game window's events into
 * ShellMessages. The vsync choice is kept so that a window opened later gets it.
 */
#include "platform/sdl_shell_platform.h"

#include <algorithm>

#include "platform/frame_interval.h"
#include "platform/video_system.h"

namespace kollo2 {

SdlShellPlatform::~SdlShellPlatform()
{
    // The device is built on the window, so it must go first.
    device_.reset();
    window_.reset();
    // This balances only a successful SDL_InitSubSystem, so a failed Initialise does not quit a
    // subsystem it never started.
    if (initialised_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlShellPlatform::Initialise(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display: ") + SDL_GetError();
        return false;
    }
    // The flag is set even when the display turns out to be invisible, so the destructor still
    // balances the init. Initialise then returns false with the reason.
    initialised_ = true;
    error = InvisibleDisplayReason();
    return error.empty();
}

void SdlShellPlatform::SetVsync(bool on)
{
    // Stored so that OpenWindow applies the choice to windows opened later.
    vsync_ = on;
    if (window_)
        window_->SetVsync(on);
}

bool SdlShellPlatform::OpenWindow(const std::string& title, int clientWidth, int clientHeight, std::string& error)
{
    window_ = GameWindow::Open(title, clientWidth, clientHeight, error);
    // Only the off case is applied to a new window. With vsync_ true, the window keeps what
    // GameWindow::Open gave it.
    if (window_ && !vsync_)
        window_->SetVsync(false);
    return window_ != nullptr;
}

void SdlShellPlatform::DestroyWindow()
{
    // Device before window, for the same reason as in the destructor.
    device_.reset();
    window_.reset();
}

void SdlShellPlatform::SetFullscreen(bool fullscreen, int windowedWidth, int windowedHeight)
{
    if (window_)
        window_->SetFullscreen(fullscreen, windowedWidth, windowedHeight);
}

void SdlShellPlatform::ShowCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

Device* SdlShellPlatform::CreateDevice(const PresentParameters& parameters, std::string& error)
{
    if (!window_) {
        error = "no window to draw in";
        return nullptr;
    }
    // Assigning replaces and frees any earlier device. The platform keeps ownership and hands out
    // only the raw pointer.
    device_ = GlDevice::Create(*window_, parameters, error);
    return device_.get();
}

bool SdlShellPlatform::ResetDevice(const PresentParameters& parameters)
{
    // False when no device exists to reset.
    return device_ && device_->Reset(parameters);
}

void SdlShellPlatform::ReleaseDevice() { device_.reset(); }

void SdlShellPlatform::NotifyDeviceLost()
{
    if (device_)
        device_->NotifyLost();
}

ShellMessage SdlShellPlatform::Translate(const SDL_Event& event)
{
    // Every event reaches the input first, including those that become no message here.
    input_.Notice(event);
    switch (event.type) {
    case SDL_QUIT: return {ShellMessageType::Close};
    case SDL_WINDOWEVENT:
        // The start dialog's window goes while the game's opens, on the same
        // display connection: what happens to it is not the game's business.
        if (!window_ || event.window.windowID != window_->Id())
            return {};
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return {ShellMessageType::Close};
        case SDL_WINDOWEVENT_MINIMIZED:
        // Both minimising and hiding report a Size message with minimised set to true.
        case SDL_WINDOWEVENT_HIDDEN: return {ShellMessageType::Size, true};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: return {ShellMessageType::Size, false};
        case SDL_WINDOWEVENT_FOCUS_LOST: return {ShellMessageType::FocusLost};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return {ShellMessageType::FocusGained};
        case SDL_WINDOWEVENT_EXPOSED: return {ShellMessageType::Paint};
        default: return {};
        }
    default: return {};
    }
}

bool SdlShellPlatform::PollMessage(ShellMessage& message)
{
    SDL_Event event;
    // True whenever an event was taken, even one that translates to Other. Callers therefore loop
    // until false to drain the queue.
    if (!SDL_PollEvent(&event))
        return false;
    message = Translate(event);
    return true;
}

void SdlShellPlatform::WaitMessage(ShellMessage& message)
{
    SDL_Event event;
    // If the wait fails, the message is reset to the default Other, so the caller never sees stale
    // contents.
    if (SDL_WaitEvent(&event))
        message = Translate(event);
    else
        message = {};
}

bool SdlShellPlatform::WaitMessageFor(ShellMessage& message, double seconds)
{
    SDL_Event event;
    // A timeout of 0 would only poll. With 0.0004 s, 0.4 ms truncates to 0 and is raised to 1, and
    // a negative wait also becomes 1.
    int milliseconds = std::max(1, static_cast<int>(seconds * 1000.0));
    if (!SDL_WaitEventTimeout(&event, milliseconds))
        return false;
    message = Translate(event);
    return true;
}

double SdlShellPlatform::FrameInterval()
{
    // With no window the frame interval is 0, meaning unpaced.
    return window_ ? PacedFrameInterval(window_->Vsync(), window_->RefreshRate()) : 0.0;
}

void SdlShellPlatform::ShowMessage(MessageBoxIcon icon, const std::string& caption, const std::string& text)
{
    ShowMessageBox(icon, caption, text);
}

// Raw ticks. Divide a difference by CounterFrequency to get seconds.
uint64_t SdlShellPlatform::Counter() { return SDL_GetPerformanceCounter(); }
uint64_t SdlShellPlatform::CounterFrequency() { return SDL_GetPerformanceFrequency(); }

} // namespace kollo2
