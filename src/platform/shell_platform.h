#pragma once
// What the display shell needs from the system: a window, a 3D device on it,
// a message queue, message boxes, a high-resolution counter and a sound
// output. The real one runs on SDL and OpenGL; the headless platform runs the
// game with nobody at the machine.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio_output.h"
#include "platform/device.h"
#include "platform/present_parameters.h"
#include "platform/input_source.h"
#include "platform/message_box.h"

namespace kollo2 {

enum class ShellMessageType {
    Size,        // minimised says whether the window was minimised or hidden
    Paint,
    Close,
    FocusLost,
    FocusGained,
    Other,
};

struct ShellMessage {
    ShellMessageType type = ShellMessageType::Other;
    bool minimised = false;
};

class ShellPlatform {
public:
    virtual ~ShellPlatform() = default;

    // Brings up the video system; false (with a reason) when there is no display.
    virtual bool Initialise(std::string& error) = 0;
    virtual bool OpenWindow(const std::string& title, int clientWidth, int clientHeight, std::string& error) = 0;
    virtual void DestroyWindow() = 0;
    // Fullscreen is a borderless desktop-sized window; windowed goes back to the client size.
    virtual void SetFullscreen(bool fullscreen, int windowedWidth, int windowedHeight) = 0;
    virtual void ShowCursor(bool shown) = 0;

    // The platform owns the device; null (with a reason) on failure.
    virtual Device* CreateDevice(const PresentParameters& parameters, std::string& error) = 0;
    virtual bool ResetDevice(const PresentParameters& parameters) = 0;
    virtual void ReleaseDevice() = 0;
    // The window lost the foreground in fullscreen: the device reports itself
    // lost until it is reset.
    virtual void NotifyDeviceLost() = 0;

    virtual bool PollMessage(ShellMessage& message) = 0;
    virtual void WaitMessage(ShellMessage& message) = 0;
    // Waits at most that long for a message; false when none came. A platform
    // without a display to pace to does not wait.
    virtual bool WaitMessageFor(ShellMessage& message, double seconds)
    {
        (void)seconds;
        return PollMessage(message);
    }
    // The shortest time between two frames on the current display (0:
    // unpaced, as when nothing is shown). See PacedFrameInterval.
    virtual double FrameInterval() { return 0.0; }

    virtual void ShowMessage(MessageBoxIcon icon, const std::string& caption, const std::string& text) = 0;
    virtual uint64_t Counter() = 0;
    virtual uint64_t CounterFrequency() = 0;
    virtual InputSource& Input() = 0;
    // Where the game's sound goes, fed from its mixer.
    virtual std::unique_ptr<AudioOutput> OpenAudio(AudioMixer& mixer) = 0;
};

} // namespace kollo2
