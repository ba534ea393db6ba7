#include "core/random.h"

#include <ctime>

namespace kollo2 {

uint32_t GameRandom::state_ = 1;

void GameRandom::Seed(uint32_t seed) { state_ = seed; }

void GameRandom::SeedWithTime() { Seed(static_cast<uint32_t>(std::time(nullptr))); }

int GameRandom::Next()
{
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7fffu);
}

int GameRandom::Range(int a, int b) { return a + Next() % (b - a + 1); }

} // namespace kollo2
