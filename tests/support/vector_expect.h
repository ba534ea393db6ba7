#pragma once
// How tests compare and print the game's small value types.
#include <gtest/gtest.h>

#include <ostream>

#include "core/grid.h"
#include "core/vector3.h"

namespace kollo2 {

// Component by component, within the tolerance.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void PrintTo(const GridCell& cell, std::ostream* out) { *out << "(" << cell.row << ", " << cell.column << ")"; }

inline void PrintTo(const Vector3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

} // namespace kollo2
