/*
 * Compares two vectors component by component; on a mismatch it adds a non-fatal failure at the
 * caller's line, with both vectors written to nine digits by a local formatter.
 */
#include "support/vector_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace kollo2 {

namespace {
std::string Text(const Vector3& v)
{
    std::ostringstream text;
    text.precision(9); // enough to tell any two floats apart
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}
} // namespace

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what,
                std::source_location caller)
{
    // Written so that a NaN component fails too.
    bool near = std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
                std::fabs(actual.z - expected.z) <= tolerance;
    if (!near) {
        std::ostringstream within;
        // The tolerance is written through its own stream at default precision, so 1e-3 shows as
        // 0.001.
        within << tolerance;
        ADD_FAILURE_AT(caller.file_name(), caller.line())
            << (what.empty() ? "" : what + ": ") << Text(actual) << " is not within " << within.str() << " of "
            << Text(expected);
    }
}

} // namespace kollo2
