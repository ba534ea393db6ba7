#pragma once
// Waiting for what a test needs (a file written, a window mapped, a program
// ended) rather than for a fixed time, which is either too short on a loaded
// machine or wasted on an idle one.
#include <chrono>
#include <functional>

namespace kollo2 {

// Asks again every few milliseconds until the condition holds (true) or the
// time is up (false). The limit only ends a test that would otherwise hang.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace kollo2
