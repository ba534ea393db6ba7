#pragma once
// The display shell's platform on SDL2 and OpenGL: one window, the GL device
// on it, SDL's event queue as the message queue.
#include <memory>

#include "platform/game_window.h"
#include "platform/gl_device.h"
#include "platform/sdl_input.h"
#include "platform/shell_platform.h"

namespace kollo2 {

class SdlShellPlatform : public ShellPlatform {
public:
    ~SdlShellPlatform() override;

    // Presenting waits for the vertical blank where the driver offers it (the
    // default); tools that draw as fast as they can turn it off.
    void SetVsync(bool on);

    bool Initialise(std::string& error) override;
    bool OpenWindow(const std::string& title, int clientWidth, int clientHeight, std::string& error) override;
    void DestroyWindow() override;
    void SetFullscreen(bool fullscreen, int windowedWidth, int windowedHeight) override;
    void ShowCursor(bool shown) override;

    Device* CreateDevice(const PresentParameters& parameters, std::string& error) override;
    bool ResetDevice(const PresentParameters& parameters) override;
    void ReleaseDevice() override;
    void NotifyDeviceLost() override;

    bool PollMessage(ShellMessage& message) override;
    void WaitMessage(ShellMessage& message) override;
    bool WaitMessageFor(ShellMessage& message, double seconds) override;
    double FrameInterval() override;

    void ShowMessage(MessageBoxIcon icon, const std::string& caption, const std::string& text) override;
    uint64_t Counter() override;
    uint64_t CounterFrequency() override;
    InputSource& Input() override { return input_; }
    // The sound card, or the silent device when there is none.
    std::unique_ptr<AudioOutput> OpenAudio(AudioMixer& mixer) override { return OpenAudioOutput(mixer); }

private:
    ShellMessage Translate(const SDL_Event& event);

    bool initialised_ = false;
    bool vsync_ = true;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<GlDevice> device_;
    SdlInput input_;
};

} // namespace kollo2
