/*
 * Polls the condition every 10 ms until it holds or the steady-clock deadline passes.
 */
#include "support/wait_until.h"

#include <thread>

namespace kollo2 {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        // One last look at the deadline.
        if (std::chrono::steady_clock::now() >= end)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace kollo2
