#pragma once
// One comparison of two vectors for every test, component by component; a
// failure shows both vectors and is reported at the caller's line.
#include <source_location>
#include <string>

#include "core/vector3.h"

namespace kollo2 {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what = "",
                std::source_location caller = std::source_location::current());

} // namespace kollo2
