#pragma once
#include <cstdint>
#include <functional>

namespace kollo2 {

enum class TimerCommand { Reset, Start, Stop, Advance, Absolute, AppTime, Elapsed };

// The frame clock: application time and the time between frames, from a
// high-resolution counter; it can be stopped (while the game is paused) and
// stepped.
class ShellTimer {
public:
    using Counter = std::function<uint64_t()>;

    ShellTimer(Counter counter, uint64_t frequency);
    // Seconds for Absolute, AppTime and Elapsed; 0 for the other commands.
    double operator()(TimerCommand command);

private:
    Counter counter_;
    uint64_t frequency_;
    uint64_t base_ = 0;
    uint64_t stop_ = 0; // 0 while running
    uint64_t lastElapsed_ = 0;
};

} // namespace kollo2
