/*
 * Checks the countdown timer through a table of start-and-tick cases and two direct tests. The
 * value drops by each tick and stops at zero. A positive repeat count restarts the value at the
 * full period and drops by one, while counts of 9999 or more never drop. Fired reports a value
 * equal to the period. Each case's name becomes its test name, so it must be a valid identifier.
 */
#include <gtest/gtest.h>

#include "core/countdown.h"

using namespace kollo2;

namespace {
struct TickCase {
    const char* name;
    float period;
    float repeats;
    std::vector<float> ticks;
    float value;
    int32_t repeatsLeft;
    bool running;
};

class CountdownTicks : public testing::TestWithParam<TickCase> {};

TEST_P(CountdownTicks, EndsInExpectedState)
{
    const TickCase& c = GetParam();
    Countdown timer;
    timer.Start(c.period, c.repeats);
    for (float dt : c.ticks)
        timer.Tick(dt);
    EXPECT_FLOAT_EQ(timer.value, c.value);
    EXPECT_EQ(timer.repeats, c.repeatsLeft);
    EXPECT_EQ(timer.Running(), c.running);
}

// Worked cases: 2.9 repeats truncate to 2, so two one-second ticks restart twice and leave 0
// repeats. A 1.8 s tick on a 1 s period restarts at 1, not 0.8.
INSTANTIATE_TEST_SUITE_P(
    Rules, CountdownTicks,
    testing::Values(
        TickCase{"partway", 2.0f, 0, {0.5f}, 1.5f, 0, true},
        TickCase{"runs_out_and_stops_at_zero", 1.0f, 0, {0.7f, 0.7f}, 0.0f, 0, false},
        TickCase{"one_repeat_restarts_once", 1.0f, 1, {1.0f}, 1.0f, 0, true},
        TickCase{"then_stops", 1.0f, 1, {1.0f, 1.0f}, 0.0f, 0, false},
        TickCase{"repeats_truncated_from_float", 1.0f, 2.9f, {1.0f, 1.0f}, 1.0f, 0, true},
        TickCase{"endless_restarts_keep_count", 0.5f, 9999, {0.5f, 0.5f, 0.5f}, 0.5f, 9999, true},
        TickCase{"above_endless_is_endless", 0.5f, 20000, {0.6f}, 0.5f, 20000, true},
        TickCase{"overshoot_does_not_carry", 1.0f, 3, {1.8f}, 1.0f, 2, true},
        TickCase{"negative_repeats_never_restart", 1.0f, -1, {2.0f}, 0.0f, -1, false}),
    [](const testing::TestParamInfo<TickCase>& info) { return info.param.name; });

TEST(Countdown, EndlessTimerFiresOnlyInTheFrameAfterRestart)
{
    Countdown timer;
    timer.Start(0.075f, 9999);
    EXPECT_TRUE(timer.Fired()); // just started: value equals period
    timer.Tick(0.05f);
    EXPECT_FALSE(timer.Fired());
    // 0.025 minus 0.05 passes zero, so the timer restarts at 0.075, and Fired sees the full period
    // again.
    timer.Tick(0.05f);
    EXPECT_TRUE(timer.Fired());
}

TEST(Countdown, ClearStopsIt)
{
    Countdown timer;
    timer.Start(1.0f, 9999);
    timer.Clear();
    timer.Tick(0.1f);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.period, 0.0f);
}
} // namespace
