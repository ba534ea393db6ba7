/*
 * One linear congruential generator in static state; SeedWithTime takes its seed from the clock
 * set here, or from the system time when none is set.
 */
#include "core/random.h"

#include <ctime>
#include <utility>

namespace kollo2 {

uint32_t GameRandom::state_ = 1;

void GameRandom::Seed(uint32_t seed) { state_ = seed; }

namespace {
std::function<uint32_t()> clock; // empty: the system time
} // namespace

void GameRandom::SeedWithTime() { Seed(clock ? clock() : static_cast<uint32_t>(std::time(nullptr))); }

void GameRandom::SetClock(std::function<uint32_t()> seconds) { clock = std::move(seconds); }

int GameRandom::Next()
{
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7fffu);
}

// Range(3, 5) is 3 + Next() % 3, so it gives 3, 4 or 5.
int GameRandom::Range(int a, int b) { return a + Next() % (b - a + 1); }

} // namespace kollo2
