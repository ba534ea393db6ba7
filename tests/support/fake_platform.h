#pragma once
// A scripted platform for driving the display shell and the game in tests:
// messages come from a queue, time from a counter the test moves, the device
// is a RecordingDevice.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/recording_device.h"
#include "platform/shell_platform.h"

namespace kollo2 {

class ScriptedInput : public InputSource {
public:
    std::map<int, bool> keys;
    MouseState next;
    bool mouseAvailable = true;
    bool OpenMouse() override { return mouseAvailable; }
    bool ReadMouse(MouseState& state) override
    {
        if (!mouseAvailable)
            return false;
        state = next;
        return true;
    }
    bool KeyDown(int vk) const override
    {
        auto it = keys.find(vk);
        return it != keys.end() && it->second;
    }
};

class FakePlatform : public ShellPlatform {
public:
    std::vector<std::string> log;
    std::deque<ShellMessage> messages;
    std::unique_ptr<RecordingDevice> device;
    ScriptedInput input;
    uint64_t now = 1000;
    bool initialiseFails = false;
    bool resetFails = false;
    // Resets fail while the window is fullscreen: a display that cannot take the mode.
    bool fullscreenFails = false;
    bool fullscreen = false;
    // Ticks added each time the counter is read, so frames see time pass.
    uint64_t autoAdvance = 0;
    // Called when the message queue runs dry; returns false to stop feeding.
    std::function<bool(FakePlatform&)> onIdle;

    bool Initialise(std::string& error) override
    {
        error = "no display";
        return !initialiseFails;
    }
    bool OpenWindow(const std::string& title, int w, int h, std::string&) override
    {
        log.push_back("OpenWindow " + title + " " + std::to_string(w) + "x" + std::to_string(h));
        return true;
    }
    void DestroyWindow() override { log.push_back("DestroyWindow"); }
    void SetFullscreen(bool on, int, int) override
    {
        fullscreen = on;
        log.push_back(on ? "Fullscreen" : "Windowed");
    }
    void ShowCursor(bool) override {}
    Device* CreateDevice(const PresentParameters& p, std::string&) override
    {
        log.push_back("CreateDevice " + std::to_string(p.width) + "x" + std::to_string(p.height));
        device = std::make_unique<RecordingDevice>(p.width, p.height);
        return device.get();
    }
    bool ResetDevice(const PresentParameters& p) override
    {
        log.push_back("ResetDevice " + std::to_string(p.width) + "x" + std::to_string(p.height));
        if (resetFails || (fullscreenFails && fullscreen))
            return false;
        *device = RecordingDevice(p.width, p.height); // a reset keeps the device object
        return true;
    }
    void ReleaseDevice() override
    {
        log.push_back("ReleaseDevice");
        device.reset();
    }
    void NotifyDeviceLost() override
    {
        log.push_back("DeviceLost");
        if (device)
            device->status = DeviceStatus::Lost;
    }
    bool PollMessage(ShellMessage& m) override
    {
        if (messages.empty() && !(onIdle && onIdle(*this)))
            return false;
        if (messages.empty())
            return false;
        m = messages.front();
        messages.pop_front();
        return true;
    }
    void WaitMessage(ShellMessage& m) override
    {
        if (messages.empty())
            m = {ShellMessageType::Close};
        else {
            m = messages.front();
            messages.pop_front();
        }
    }
    void ShowMessage(MessageBoxIcon, const std::string& caption, const std::string& text) override
    {
        log.push_back("MessageBox " + caption + ": " + text);
    }
    uint64_t Counter() override
    {
        now += autoAdvance;
        return now;
    }
    uint64_t CounterFrequency() override { return 1000; }
    InputSource& Input() override { return input; }
};

} // namespace kollo2
