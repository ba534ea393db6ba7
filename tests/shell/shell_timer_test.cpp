/*
 * Tests drive a ShellTimer from a fake counter that the lambda reads by reference, so moving
 * clock.ticks moves time by exactly that amount. With 1000 ticks per second each tick is one
 * millisecond. Every query and command goes through the timer's call operator, and the expected
 * values follow from the tick arithmetic traced at each check.
 */
#include <gtest/gtest.h>

#include "shell/shell_timer.h"

using namespace kollo2;

namespace {
struct Clock {
    uint64_t ticks = 5000; // the counter's epoch is not the timer's
};

TEST(ShellTimer, AppTimeAndElapsedFollowTheCounter)
{
    Clock clock;
    ShellTimer timer([&] { return clock.ticks; }, 1000);
    timer(TimerCommand::Start);
    clock.ticks += 250;
    // AppTime and the first Elapsed both measure from the Start at tick 5000, so 250 ticks give
    // 0.25.
    EXPECT_DOUBLE_EQ(timer(TimerCommand::AppTime), 0.25);
    EXPECT_DOUBLE_EQ(timer(TimerCommand::Elapsed), 0.25);
    clock.ticks += 100;
    // Elapsed counts only from the previous Elapsed query, so the added 100 ticks give 0.1 and not
    // 0.35.
    EXPECT_DOUBLE_EQ(timer(TimerCommand::Elapsed), 0.1);
    EXPECT_DOUBLE_EQ(timer(TimerCommand::Elapsed), 0.0); // nothing passed: the frame is skipped
    // Absolute ignores the timer's own base and divides the raw counter: (5000 + 250 + 100) / 1000
    // = 5.35.
    EXPECT_DOUBLE_EQ(timer(TimerCommand::Absolute), 5.35);
}

TEST(ShellTimer, StoppedTimeDoesNotCountAndAdvanceStepsATenth)
{
    Clock clock;
    ShellTimer timer([&] { return clock.ticks; }, 1000);
    clock.ticks += 1000;
    timer(TimerCommand::Stop);
    clock.ticks += 5000;
    // No Start was issued, so app time runs from construction at tick 5000 until the stop at 6000.
    EXPECT_DOUBLE_EQ(timer(TimerCommand::AppTime), 1.0); // frozen at the stop
    // Raw counter 11000 / 1000.
    EXPECT_DOUBLE_EQ(timer(TimerCommand::Absolute), 11.0); // absolute keeps running
    timer(TimerCommand::Advance);
    EXPECT_DOUBLE_EQ(timer(TimerCommand::AppTime), 1.1);
    timer(TimerCommand::Start);
    clock.ticks += 500;
    EXPECT_NEAR(timer(TimerCommand::AppTime), 1.6, 1e-9); // the stopped interval is not counted
}

TEST(ShellTimer, ResetMovesTheBaseToNow)
{
    Clock clock;
    ShellTimer timer([&] { return clock.ticks; }, 1000);
    clock.ticks += 700;
    timer(TimerCommand::Reset);
    clock.ticks += 200;
    // The base moved to 5700, so the 200 ticks after it give 0.2.
    EXPECT_DOUBLE_EQ(timer(TimerCommand::AppTime), 0.2);
}
} // namespace
