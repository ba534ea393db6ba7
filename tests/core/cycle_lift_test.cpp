/*
 * Checks CycleLift against a table of countdown values and heights.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/cycle_lift.h"

using namespace kollo2;

TEST(CycleLift, RestsRisesToItsHeightAndFallsInTheLastTwoSeconds)
{
    // At height 40 the lift rises 10 per quarter second from 2 down to 1 and reads 0 at exactly 1.
    // It then falls 10 per quarter second to 0.
    const std::vector<std::tuple<float, float, float>> cases = {
        // value, height, lift
        {3.0f, 40.0f, 0.0f},  {2.5f, 40.0f, 0.0f},  {1.75f, 40.0f, 10.0f}, {1.5f, 40.0f, 20.0f},
        {1.25f, 40.0f, 30.0f}, {1.0f, 40.0f, 0.0f}, {0.75f, 40.0f, 30.0f}, {0.5f, 40.0f, 20.0f},
        {0.25f, 40.0f, 10.0f}, {0.0f, 40.0f, 0.0f}, {1.5f, 30.0f, 15.0f},  {0.5f, 30.0f, 15.0f},
    };
    for (const auto& [v, height, lift] : cases)
        EXPECT_FLOAT_EQ(CycleLift(v, height), lift) << "v " << v << " height " << height;
}
