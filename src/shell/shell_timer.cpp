/*
 * Drives a frame clock from an injected counter. Ticks turn into seconds by dividing by the
 * frequency. base_ anchors application time, lastElapsed_ marks the previous Elapsed read, and a
 * nonzero stop_ freezes the clock at that tick.
 */
#include "shell/shell_timer.h"

namespace kollo2 {

ShellTimer::ShellTimer(Counter counter, uint64_t frequency) : counter_(std::move(counter)), frequency_(frequency)
{
    // Start counting from creation, so the first frame's elapsed time is not
    // the machine's whole uptime.
    base_ = lastElapsed_ = counter_();
}

double ShellTimer::operator()(TimerCommand command)
{
    bool stopped = stop_ != 0;
    // While the clock is stopped, every command except Start and Absolute reads the frozen stop_
    // tick, so AppTime and Elapsed stand still.
    uint64_t now = stopped && command != TimerCommand::Start && command != TimerCommand::Absolute ? stop_ : counter_();
    auto seconds = [this](uint64_t ticks) { return static_cast<double>(ticks) / static_cast<double>(frequency_); };

    switch (command) {
    case TimerCommand::Reset:
        base_ = lastElapsed_ = now;
        stop_ = 0;
        return 0.0;
    case TimerCommand::Start:
        if (stopped)
            base_ += now - stop_;
        stop_ = 0;
        lastElapsed_ = now;
        return 0.0;
    case TimerCommand::Stop:
        if (!stopped) {
            stop_ = now;
            lastElapsed_ = now;
        }
        return 0.0;
    case TimerCommand::Advance:
        // Moves the frozen tick on by a tenth of a second's worth of ticks.
        stop_ += frequency_ / 10;
        return 0.0;
    case TimerCommand::Absolute:
        return seconds(now);
    case TimerCommand::AppTime:
        return seconds(now - base_);
    case TimerCommand::Elapsed: {
        double elapsed = seconds(now - lastElapsed_);
        lastElapsed_ = now;
        return elapsed;
    }
    }
    return -1.0;
}

} // namespace kollo2
