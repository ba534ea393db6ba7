#pragma once
// The headless platform with a log of every window and device call, failures
// on request, a counter that can move on by itself at every reading, and a
// display pace, for tests of the display shell and the game's hooks. Time runs
// at 1000 ticks a second.
#include <string>
#include <vector>

#include "platform/headless_platform.h"

namespace kollo2 {

class FakePlatform : public HeadlessPlatform {
public:
    FakePlatform() : HeadlessPlatform(1000) {}

    std::vector<std::string> log;
    bool initialiseFails = false;
    bool resetFails = false;
    // Resets fail while the window is fullscreen: a display that cannot take the mode.
    bool fullscreenFails = false;
    bool fullscreen = false;
    // Ticks added each time the counter is read, so frames see time pass.
    uint64_t autoAdvance = 0;
    // What FrameInterval answers; waits for a message move the counter on
    // by the time waited, in whole ticks as a millisecond timer would.
    double frameInterval = 0.0;
    int waits = 0;

    bool Initialise(std::string& error) override
    {
        error = "no display";
        return !initialiseFails;
    }
    bool OpenWindow(const std::string& title, int w, int h, std::string& error) override
    {
        log.push_back("OpenWindow " + title + " " + std::to_string(w) + "x" + std::to_string(h));
        return HeadlessPlatform::OpenWindow(title, w, h, error);
    }
    void DestroyWindow() override
    {
        log.push_back("DestroyWindow");
        HeadlessPlatform::DestroyWindow();
    }
    void SetFullscreen(bool on, int w, int h) override
    {
        fullscreen = on;
        log.push_back(on ? "Fullscreen" : "Windowed");
        HeadlessPlatform::SetFullscreen(on, w, h);
    }
    Device* CreateDevice(const PresentParameters& p, std::string& error) override
    {
        log.push_back("CreateDevice " + std::to_string(p.width) + "x" + std::to_string(p.height));
        return HeadlessPlatform::CreateDevice(p, error);
    }
    bool ResetDevice(const PresentParameters& p) override
    {
        log.push_back("ResetDevice " + std::to_string(p.width) + "x" + std::to_string(p.height));
        return !resetFails && !(fullscreenFails && fullscreen) && HeadlessPlatform::ResetDevice(p);
    }
    void ReleaseDevice() override
    {
        log.push_back("ReleaseDevice");
        HeadlessPlatform::ReleaseDevice();
    }
    void NotifyDeviceLost() override
    {
        log.push_back("DeviceLost");
        HeadlessPlatform::NotifyDeviceLost();
    }
    bool WaitMessageFor(ShellMessage& m, double seconds) override
    {
        ++waits;
        if (PollMessage(m))
            return true;
        AdvanceCounter(static_cast<uint64_t>(seconds * static_cast<double>(CounterFrequency())));
        return false;
    }
    double FrameInterval() override { return frameInterval; }
    void ShowMessage(MessageBoxIcon, const std::string& caption, const std::string& text) override
    {
        log.push_back("MessageBox " + caption + ": " + text);
    }
    uint64_t Counter() override
    {
        AdvanceCounter(autoAdvance);
        return HeadlessPlatform::Counter();
    }
};

} // namespace kollo2
