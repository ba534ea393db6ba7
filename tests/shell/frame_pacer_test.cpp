/*
 * Checks FramePacer, which tells from the counter's seconds how long to wait before the next
 * frame. FrameStarted records the time, SetInterval sets the spacing, and without an interval
 * there is never any wait.
 */
#include <gtest/gtest.h>

#include "shell/frame_pacer.h"

using namespace kollo2;

TEST(FramePacer, UnpacedNeverWaits)
{
    FramePacer pacer;
    pacer.FrameStarted(1.0);
    EXPECT_EQ(pacer.SecondsToWait(1.0), 0.0);
}

TEST(FramePacer, TheNextFrameIsDueOneIntervalAfterThePreviousWasDue)
{
    FramePacer pacer;
    pacer.SetInterval(0.02);
    EXPECT_EQ(pacer.SecondsToWait(5.0), 0.0); // the first frame starts at once
    pacer.FrameStarted(5.0);
    // The frame started at 5.0 makes the next one due at 5.02, so at 5.005 there are 0.015 s left.
    EXPECT_NEAR(pacer.SecondsToWait(5.005), 0.015, 1e-12);
    EXPECT_EQ(pacer.SecondsToWait(5.02), 0.0);
    // Starting 5 ms late does not push the frame after it back.
    pacer.FrameStarted(5.025);
    // The next frame is due at 5.02 + 0.02 = 5.04, not 5.045, so at 5.03 the wait is 0.01.
    EXPECT_NEAR(pacer.SecondsToWait(5.03), 0.01, 1e-12);
}

TEST(FramePacer, AFrameFallenBehindStartsTheCountAgainInsteadOfABurst)
{
    FramePacer pacer;
    pacer.SetInterval(0.02);
    pacer.FrameStarted(1.0);
    pacer.FrameStarted(1.5); // a long stall
    // 1.5 is long past the 1.02 due time, so the count restarts from 1.5 and the next frame is due
    // at 1.52.
    EXPECT_NEAR(pacer.SecondsToWait(1.5), 0.02, 1e-12);
}

TEST(FramePacer, ANewIntervalStartsAfresh)
{
    FramePacer pacer;
    pacer.SetInterval(0.5);
    pacer.FrameStarted(1.0);
    pacer.SetInterval(0.01);
    // The due time from the 0.5 s interval is dropped, so no wait is asked at once.
    EXPECT_EQ(pacer.SecondsToWait(1.0), 0.0);
}
