#pragma once
// How tests compare and print the game's small value types. A failed
// comparison shows both vectors and is reported at the caller's line.
#include <ostream>
#include <source_location>
#include <string>

#include "core/grid.h"
#include "core/vector3.h"

namespace kollo2 {

// Component by component, within the tolerance; what names the value in a failure.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f, const std::string& what = "",
                std::source_location caller = std::source_location::current());

inline void PrintTo(const GridCell& cell, std::ostream* out) { *out << "(" << cell.row << ", " << cell.column << ")"; }

void PrintTo(const Vector3& v, std::ostream* out);

} // namespace kollo2
