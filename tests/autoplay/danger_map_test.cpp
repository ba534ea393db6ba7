#include "autoplay/danger_map.h"

#include <gtest/gtest.h>

#include "scene.h"

using namespace kollo2;

TEST(DangerMap, ABlastCutsTheFuseOfABombInItsCross)
{
    // 1.0 s at column 2 reaches column 4 (1.8 s), which then bursts at 1.2 s.
    const DangerMap danger = MapDanger(Scene({"#........#", "#.5.9....#"}));
    EXPECT_FLOAT_EQ(danger.At(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(danger.At(1, 4), 1.0f);
    EXPECT_FLOAT_EQ(danger.At(1, 5), 1.2f);
    EXPECT_FLOAT_EQ(danger.At(1, 6), 1.2f);
    EXPECT_FALSE(danger.Threatened(1, 7));
    EXPECT_FALSE(danger.Threatened(0, 4)); // row 0 is never reached, free or not
}

TEST(DangerMap, AFuseAlreadyShorterThanTheChainDelayIsKept)
{
    PlaySnapshot seen = Scene({"#######", "#.....#"});
    seen.bombs = {{1, 2, 1.0f}, {1, 4, 1.1f}};
    EXPECT_FLOAT_EQ(MapDanger(seen).At(1, 5), 1.1f); // not 1.0 + 0.2
    seen.bombs = {{1, 2, 1.0f}, {1, 4, 0.2f}};
    EXPECT_FLOAT_EQ(MapDanger(seen).At(1, 1), 0.4f); // the later one is the one cut
}

TEST(DangerMap, AWallStopsAnArmUnmarked)
{
    const DangerMap danger = MapDanger(Scene({"#######", "#.5#..#"}));
    EXPECT_FLOAT_EQ(danger.At(1, 1), 1.0f);
    EXPECT_FALSE(danger.Threatened(1, 3));
    EXPECT_FALSE(danger.Threatened(1, 4));
}

TEST(DangerMap, ACrateStopsAnArmAndIsOpenForLaterBlasts)
{
    // The first bomb breaks the crate below it; the second, later, runs
    // through the open cell to (3, 2), which no blast reaches otherwise.
    const DangerMap danger = MapDanger(Scene({"#######", "###.###", "#..5..#", "#..x9.#"}));
    EXPECT_FLOAT_EQ(danger.At(3, 3), 1.0f);
    EXPECT_TRUE(danger.opened[3][3]);
    EXPECT_FLOAT_EQ(danger.At(3, 2), 1.8f);

    const DangerMap alone = MapDanger(Scene({"#######", "###.###", "#.....#", "#..x9.#"}));
    EXPECT_TRUE(alone.opened[3][3]); // by the bomb itself, too late to let it through
    EXPECT_FALSE(alone.Threatened(3, 2));
}

TEST(DangerMap, ABombAboutToBeLaidIsCounted)
{
    const PlaySnapshot seen = Scene({"#####", "#.H.#"});
    EXPECT_FALSE(MapDanger(seen).Threatened(1, 1));
    const DangerMap danger = MapDanger(seen, SeenBomb{1, 2, BombFuse});
    EXPECT_FLOAT_EQ(danger.At(1, 1), BombFuse);
}

TEST(DangerMap, AFireBallThreatensItsLaneUpToTheNextBlock)
{
    PlaySnapshot seen = Scene({"#######", "#.....#"});
    seen.fireBalls.push_back({CellSize * 1.0f, CellSize * 1.0f, 0.0f, 400.0f});
    const DangerMap danger = MapDanger(seen);
    EXPECT_FLOAT_EQ(danger.At(1, 1), 0.0f);
    EXPECT_NEAR(danger.At(1, 4), 3.0f * CellSize / 400.0f, 0.1f);
    EXPECT_FALSE(danger.Threatened(1, 6)); // the wall
    EXPECT_FALSE(danger.Threatened(0, 1));
}
