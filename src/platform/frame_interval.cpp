/*
 * Turns the vsync setting and a display's refresh rate into the least time between two frames, in
 * seconds.
 */
#include "platform/frame_interval.h"

#include <algorithm>

namespace kollo2 {

namespace {
constexpr int kAssumedRefreshRate = 60;
constexpr int kHighestFrameRate = 120;
} // namespace

double PacedFrameInterval(bool vsync, int refreshRate)
{
    if (vsync)
        return 0.0;
    // For example, a 144 Hz display is capped to 120, giving 1/120 s, and a reported rate of 0
    // gives 1/60 s.
    int rate = refreshRate > 0 ? std::min(refreshRate, kHighestFrameRate) : kAssumedRefreshRate;
    return 1.0 / rate;
}

} // namespace kollo2
