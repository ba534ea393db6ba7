#pragma once
// The display shell's platform with nobody at the machine. Messages come from
// a queue the driver fills, time from a counter the driver moves, keys and
// mouse from a script, and sound goes into a silent mixer that keeps the
// counter's time. Frames are drawn into a RecordingDevice, or, when a display
// platform is given, into that platform's real window and device so they can
// be looked at; its window's own events are then read and dropped.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/audio_stepped_device.h"
#include "platform/recording_device.h"
#include "platform/scripted_input.h"
#include "platform/shell_platform.h"

namespace kollo2 {

class HeadlessPlatform : public ShellPlatform {
public:
    explicit HeadlessPlatform(uint64_t counterFrequency, ShellPlatform* display = nullptr)
        : display_(display), frequency_(counterFrequency)
    {
    }
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    std::deque<ShellMessage> messages;
    ScriptedInput input;
    // Called when the shell finds no message waiting, just before it runs a
    // frame: the driver queues messages, moves the counter or changes keys here.
    std::function<void(HeadlessPlatform&)> onIdle;

    // Moves the counter (and the sound with it) on by ticks.
    void AdvanceCounter(uint64_t ticks);
    // The device frames are recorded on; null when a display draws them.
    RecordingDevice* Recording() const { return recording_.get(); }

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
    // Nothing will ever arrive: waiting for a message reads as the window closing.
    void WaitMessage(ShellMessage& message) override;

    // Nobody would see a box; the shell has already written the text to standard error.
    void ShowMessage(MessageBoxIcon, const std::string&, const std::string&) override {}
    uint64_t Counter() override { return now_; }
    uint64_t CounterFrequency() override { return frequency_; }
    InputSource& Input() override { return input; }
    std::unique_ptr<AudioOutput> OpenAudio(AudioMixer& mixer) override;

private:
    ShellPlatform* display_;
    uint64_t frequency_;
    uint64_t now_ = 1000;
    std::unique_ptr<RecordingDevice> recording_;
    SteppedAudioDevice* audio_ = nullptr;
};

} // namespace kollo2
