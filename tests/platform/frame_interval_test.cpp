/*
 * Checks PacedFrameInterval case by case. With vsync the interval is 0 whatever the rate. Without
 * it the interval is one refresh period, rates above 120 Hz are capped to 1/120 s, and a rate of 0
 * or below is taken as 60 Hz.
 */
#include <gtest/gtest.h>

#include "platform/frame_interval.h"

using namespace kollo2;

TEST(PacedFrameInterval, NoneWithVsyncElseOneRefreshCappedAt120AndAssumed60)
{
    struct Case {
        bool vsync;
        int refreshRate;
        double interval;
    };
    for (Case c : {Case{true, 60, 0.0}, Case{true, 0, 0.0}, Case{false, 0, 1.0 / 60}, Case{false, 50, 1.0 / 50},
                   Case{false, 75, 1.0 / 75}, Case{false, 120, 1.0 / 120}, Case{false, 144, 1.0 / 120},
                   Case{false, -1, 1.0 / 60}}) {
        EXPECT_DOUBLE_EQ(PacedFrameInterval(c.vsync, c.refreshRate), c.interval)
            << "vsync " << c.vsync << ", " << c.refreshRate << " Hz";
    }
}
