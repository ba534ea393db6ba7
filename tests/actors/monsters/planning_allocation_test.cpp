// Planning runs for many monsters in one frame: it must not allocate.
#include <gtest/gtest.h>

#include <vector>

#include "allocation_counter.h"
#include "monster_test_support.h"

using namespace kollo2;

TEST(MonsterPlanning, ForceReplanningEveryMonsterAllocatesNothing)
{
    FakeMonsterWorld world;
    for (int r = 4; r < 26; r += 4)
        for (int c = 2; c < 28; ++c)
            world.grid[r][c] = c % 7 == 0 ? 0 : 1; // walls with gaps
    world.PlaceHero(15, 15);
    std::vector<std::unique_ptr<Monster>> monsters;
    for (int i = 0; i < 40; ++i)
        monsters.push_back(WalkerAt(world, 1 + (i % 2) * 26, 1 + (i % 20) + (i % 3), 1 + i % 4));
    world.randomRanges.reserve(world.randomRanges.size() + 100000); // the fake records every draw
    const long before = AllocationCount();
    for (auto& monster : monsters) {
        monster->pathLength = 0;
        monster->replanTimer = 1.0f;
        monster->waypoint = monster->body.motion.position;
        monster->body.AdvanceFrame(0.02f);
        monster->Update(0.02f);
    }
    const long allocated = AllocationCount() - before;
    EXPECT_EQ(allocated, 0);
    for (auto& monster : monsters) {
        EXPECT_EQ(monster->replanTimer, 0.0f); // it did plan
        EXPECT_GE(monster->pathLength, 1);
    }
    EXPECT_GT(monsters[0]->marks[15][15], 10); // a long search, not a fallback
    // The counter does see allocations.
    const long seen = AllocationCount();
    auto probe = std::make_unique<std::vector<int>>(100);
    EXPECT_GE(AllocationCount() - seen, 2);
}
