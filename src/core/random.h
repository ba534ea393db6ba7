#pragma once
#include <cstdint>

namespace kollo2 {

// The one shared generator of the C rand kind: every random choice of the game
// draws from it, so seeding it makes a run repeatable.
class GameRandom {
public:
    static void Seed(uint32_t seed);
    static void SeedWithTime();
    // 0..32767: bits 16 to 30 of the state after one step.
    static int Next();
    // a..b inclusive, as a + r mod (b - a + 1).
    static int Range(int a, int b);

private:
    static uint32_t state_;
};

} // namespace kollo2
