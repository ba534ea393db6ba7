#pragma once
// Vector comparison with a tolerance, one component at a time.
#include <gtest/gtest.h>

#include "core/vector3.h"

namespace kollo2 {

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace kollo2
