#pragma once

namespace kollo2 {

// Holds the frame loop to at most one frame per interval on average. Each
// frame is due one interval after the previous one was due, so waking a little
// late does not lower the rate; a frame more than an interval late starts the
// count again rather than catching up in a burst.
class FramePacer {
public:
    // The platform's timer cannot wait for less.
    static constexpr double ShortestWait = 0.001;

    // 0 leaves frames unpaced.
    void SetInterval(double seconds);
    double Interval() const { return interval_; }
    // Seconds until the next frame is due; 0 when it may start now.
    double SecondsToWait(double now) const;
    void FrameStarted(double now);

private:
    double interval_ = 0.0;
    double due_ = 0.0;
    bool started_ = false;
};

} // namespace kollo2
