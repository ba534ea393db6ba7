#pragma once
#include <cstdint>
#include <functional>

namespace kollo2 {

// The one shared generator of the C rand kind: every random choice of the game
// draws from it, so seeding it makes a run repeatable.
class GameRandom {
public:
    static void Seed(uint32_t seed);
    // Seeds with the clock's seconds: the system time, unless a driver (the
    // headless runner) gave its own clock so that runs repeat. An empty clock
    // is the system time again.
    static void SeedWithTime();
    static void SetClock(std::function<uint32_t()> seconds);
    // 0..32767: bits 16 to 30 of the state after one step.
    static int Next();
    // a..b inclusive, as a + r mod (b - a + 1).
    static int Range(int a, int b);

private:
    static uint32_t state_;
};

} // namespace kollo2
