/*
 * Prints vectors for gtest's messages and compares them with an expected vector; the failure
 * message uses PrintToString, so both vectors print through this PrintTo.
 */
#include "support/vector_expect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace kollo2 {

void PrintTo(const Vector3& v, std::ostream* out)
{
    const auto precision = out->precision(9); // enough to tell any two floats apart
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    // Restoring the earlier precision leaves the caller's later output on that stream unchanged.
    out->precision(precision);
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what,
                std::source_location caller)
{
    // Written so that a NaN component fails too.
    bool near = std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
                std::fabs(actual.z - expected.z) <= tolerance;
    if (!near) {
        std::ostringstream within;
        within << tolerance;
        // The failure is non-fatal and is filed at the caller's file and line, so the test goes on
        // and points at the real check.
        ADD_FAILURE_AT(caller.file_name(), caller.line())
            << (what.empty() ? "" : what + ": ") << testing::PrintToString(actual) << " is not within "
            << within.str() << " of " << testing::PrintToString(expected);
    }
}

} // namespace kollo2
