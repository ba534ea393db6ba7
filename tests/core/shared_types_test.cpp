/*
 * Checks the shared random generator against the classic rand sequence, the grid's 70-unit cells,
 * and Vector3 division, normalization and cross product. The generator's state is global, so each
 * test seeds it first.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "core/grid.h"
#include "core/random.h"
#include "core/vector3.h"

using namespace kollo2;

namespace {
TEST(GameRandom, FollowsTheClassicRandSequence)
{
    GameRandom::Seed(1);
    // The well-known first values of this generator from seed 1.
    EXPECT_EQ(GameRandom::Next(), 41);
    EXPECT_EQ(GameRandom::Next(), 18467);
    EXPECT_EQ(GameRandom::Next(), 6334);
    EXPECT_EQ(GameRandom::Next(), 26500);
}

TEST(GameRandom, RangeIsAPlusRemainder)
{
    GameRandom::Seed(1);
    // Range(a, b) is a + Next() % (b - a + 1): 1 + 41 % 9 = 6, then -5 + 18467 % 11 = 4.
    EXPECT_EQ(GameRandom::Range(1, 9), 1 + 41 % 9);
    EXPECT_EQ(GameRandom::Range(-5, 5), -5 + 18467 % 11);
    for (int i = 0; i < 1000; ++i) {
        int r = GameRandom::Range(3, 7);
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 7);
    }
}

TEST(GameRandom, SeedWithTimeReadsTheGivenClockAndTheSystemTimeWithoutOne)
{
    GameRandom::SetClock([] { return 1u; });
    GameRandom::SeedWithTime();
    EXPECT_EQ(GameRandom::Next(), 41); // seed 1

    // A null clock restores the system time. Every second from before to after is tried as a seed,
    // so a second boundary crossed between the reads still matches.
    GameRandom::SetClock(nullptr);
    uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    GameRandom::SeedWithTime();
    int first = GameRandom::Next();
    uint32_t after = static_cast<uint32_t>(std::time(nullptr));
    bool fromNow = false;
    for (uint32_t seconds = before; seconds <= after; ++seconds) {
        GameRandom::Seed(seconds);
        fromNow |= GameRandom::Next() == first;
    }
    EXPECT_TRUE(fromNow);
}

TEST(Grid, CellOfRoundsUpOnlyPastHalfACell)
{
    struct Case {
        float coordinate;
        int cell;
    };
    // Cells are 70 units wide and round to the nearest cell, with an exact half going down: 35 →
    // 0, 35.5 → 1, 2030 → 29.
    for (Case c : {Case{0, 0}, Case{35, 0}, Case{35.5f, 1}, Case{70, 1}, Case{104.9f, 1}, Case{105.1f, 2},
                   Case{2030, 29}}) {
        EXPECT_EQ(CellIndex(c.coordinate), c.cell) << c.coordinate;
    }
    // CellOf reads x and z, and CellCentre puts the given height back as y.
    EXPECT_EQ(CellOf({140, 20, 70}), (GridCell{2, 1}));
    EXPECT_EQ(CellCentre(2, 1, 20), (Vector3{140, 20, 70}));
}

TEST(Vector3, DivisionByZeroUsesTheTinyValue)
{
    Vector3 v = Vector3{1, 2, 3} / 0.0f;
    // Dividing by zero divides by a tiny value instead, giving 10000 from 1; a zero vector
    // normalizes to zero.
    EXPECT_FLOAT_EQ(v.x, 10000.0f);
    EXPECT_EQ(Normalize(Vector3{}), Vector3{});
    Vector3 n = Normalize(Vector3{0, 3, 4});
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.z, 0.8f);
    EXPECT_EQ(Cross(Vector3{1, 0, 0}, Vector3{0, 1, 0}), (Vector3{0, 0, 1}));
}
} // namespace
