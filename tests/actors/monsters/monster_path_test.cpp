// Where a walking monster aims and how it finds its way there.
#include <gtest/gtest.h>

#include <vector>

#include "monster_test_support.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// Only the first pathLength entries are live; anything stored after them is ignored.
std::vector<GridCell> PathOf(const Monster& monster)
{
    return {monster.path.begin(), monster.path.begin() + monster.pathLength};
}
} // namespace

TEST(MonsterTarget, AimsAtTheFirstFreeCellOnItsSideWithinOneRingPer200Units)
{
    struct Case {
        const char* what;
        int side;
        float distance;
        std::vector<GridCell> blocked;
        GridCell hero;
        GridCell goal;
    };
    // 450 units give two rings, so side 1 covers rows 10..12 and columns 8..12 around the hero at
    // (10, 10). Blocking every one of these cells leaves the hero's own cell.
    std::vector<GridCell> around; // rows 10..12, columns 8..12: all of side 1's cells at 450
    for (int r = 10; r <= 12; ++r)
        for (int c = 8; c <= 12; ++c)
            around.push_back({r, c});
    // Each side scans its far edge first. For side 1 at 450 that is row 12, the hero's row plus 2,
    // from column 8 upward. At 610 there are three rings, so the scan starts at (13, 7). Below 200
    // there are no rings and the goal is the hero's cell. With the hero at (1, 1), side 2 passes
    // over row -1 and column -1 and lands on (0, 0).
    const std::vector<Case> cases = {
        {"side 1: rows hr+2 down to hr, columns rising", 1, 450, {}, {10, 10}, {12, 8}},
        {"side 1: a full row taken moves one row in", 1, 450,
         {{12, 8}, {12, 9}, {12, 10}, {12, 11}, {12, 12}}, {10, 10}, {11, 8}},
        {"side 2: rows hr-2 up to hr", 2, 450, {}, {10, 10}, {8, 8}},
        {"side 2: within a row the next column", 2, 450, {{8, 8}}, {10, 10}, {8, 9}},
        {"side 3: columns hc+2 down to hc, rows rising", 3, 450, {}, {10, 10}, {8, 12}},
        {"side 3: a full column taken moves one column in", 3, 450,
         {{8, 12}, {9, 12}, {10, 12}, {11, 12}, {12, 12}}, {10, 10}, {8, 11}},
        {"side 4: columns hc-2 up to hc", 4, 450, {}, {10, 10}, {8, 8}},
        {"side 4: within a column the next row", 4, 450, {{8, 8}}, {10, 10}, {9, 8}},
        {"nothing free on the side: the hero's cell", 1, 450, around, {10, 10}, {10, 10}},
        {"cells off the grid are passed over", 2, 450, {}, {1, 1}, {0, 0}},
        {"a ring more at 610", 1, 610, {}, {10, 10}, {13, 7}},
        {"below 200, side 1: the hero's cell", 1, 199, {}, {10, 10}, {10, 10}},
        {"below 200, side 2", 2, 150, {}, {10, 10}, {10, 10}},
        {"below 200, side 3", 3, 150, {}, {10, 10}, {10, 10}},
        {"below 200, side 4", 4, 150, {}, {10, 10}, {10, 10}},
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        for (GridCell cell : c.blocked)
            world.grid[cell.row][cell.column] = 1;
        world.PlaceHero(c.hero.row, c.hero.column);
        auto monster = WalkerAt(world, 20, 20, c.side);
        // The walker is built at (20, 20) and then moved to the case's distance along +z from the
        // hero. ChooseTarget is tested from that position.
        monster->body.motion.position = world.hero.motion.position + Vector3{0.0f, 0.0f, c.distance};
        monster->ChooseTarget();
        EXPECT_EQ((GridCell{monster->goalRow, monster->goalCol}), c.goal) << c.what;
    }
}

TEST(MonsterPath, RunsFromTheGoalBackToTheStartAlongFallingMarks)
{
    struct Case {
        // Every way-back choice draws 0..1. This sets all five answers, one per step from (8, 7)
        // back to (5, 5).
        int firstAnswer; // every way-back draw answers this
        std::vector<GridCell> path;
    };
    const std::vector<Case> cases = {
        // 0 tries rows first on the way back, 1 tries columns first.
        {0, {{8, 7}, {7, 7}, {6, 7}, {5, 7}, {5, 6}, {5, 5}}},
        {1, {{8, 7}, {8, 6}, {8, 5}, {7, 5}, {6, 5}, {5, 5}}},
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        auto monster = WalkerAt(world, 5, 5);
        world.randomRanges.clear();
        // Five draws for five steps. The check below shows each draw's range is 0..1.
        world.randomAnswers.assign(5, c.firstAnswer);
        monster->FindPath(8, 7);
        EXPECT_EQ(PathOf(*monster), c.path) << "answer " << c.firstAnswer;
        EXPECT_EQ(world.randomRanges, (std::vector<std::pair<int, int>>(5, {0, 1})));
        // Marks count waves from 1 at the start cell. The goal 3 rows and 2 columns away gets 6,
        // and the neighbour (6, 5) gets 2.
        EXPECT_EQ(monster->marks[5][5], 1);
        EXPECT_EQ(monster->marks[8][7], 6); // five waves out
        EXPECT_EQ(monster->marks[6][5], 2);
    }
}

TEST(MonsterPath, GoesAroundWalls)
{
    FakeMonsterWorld world;
    for (int c = 0; c <= 8; ++c)
        world.grid[7][c] = 1; // a wall across the rows, open at column 9
    auto monster = WalkerAt(world, 5, 5);
    EXPECT_TRUE(monster->FindPath(9, 5));
    const std::vector<GridCell> path = PathOf(*monster);
    // 12 single steps plus the start cell. The path is stored goal first.
    ASSERT_EQ(path.size(), 13u); // 4 across to column 9, 4 down, 4 back
    EXPECT_EQ(path.front(), (GridCell{9, 5}));
    EXPECT_EQ(path.back(), (GridCell{5, 5}));
    for (size_t i = 1; i < path.size(); ++i) {
        // Each consecutive pair differs by one row or one column, never both, and every cell
        // stepped on is open.
        EXPECT_EQ(std::abs(path[i].row - path[i - 1].row) + std::abs(path[i].column - path[i - 1].column), 1) << i;
        EXPECT_EQ(world.grid[path[i].row][path[i].column], 0) << i;
    }
}

TEST(MonsterPath, AGoalWalledInFallsBackToAStepTowardTheWaypointCell)
{
    FakeMonsterWorld world;
    for (GridCell wall : {GridCell{19, 20}, GridCell{21, 20}, GridCell{20, 19}, GridCell{20, 21}})
        world.grid[wall.row][wall.column] = 1;
    auto monster = WalkerAt(world, 5, 5);
    // The waypoint lies inside cell (6, 5). When the goal cannot be reached, the path falls back
    // to two entries: the monster's cell, then the waypoint's cell.
    monster->waypoint = CellCentre(6, 5, 20.0f) + Vector3{20.0f, 0.0f, 20.0f};
    EXPECT_FALSE(monster->FindPath(20, 20));
    EXPECT_EQ(PathOf(*monster), (std::vector<GridCell>{{5, 5}, {6, 5}}));
    EXPECT_EQ(monster->marks[20][20], 0);
    // The flood still covered the open floor as far as the far corner before giving up.
    EXPECT_GT(monster->marks[29][29], 0); // the whole open floor was searched
}

TEST(MonsterPath, AMonsterOnItsGoalGetsTheGoalTwice)
{
    FakeMonsterWorld world;
    auto monster = WalkerAt(world, 5, 5);
    world.randomRanges.clear();
    EXPECT_TRUE(monster->FindPath(5, 5));
    // A monster standing on its goal gets a two-entry path of that cell, with no way-back draws.
    EXPECT_EQ(PathOf(*monster), (std::vector<GridCell>{{5, 5}, {5, 5}}));
    EXPECT_TRUE(world.randomRanges.empty());
}

TEST(MonsterPath, AGoalReachedOnlyInTheHundredthWaveIsTooFar)
{
    // A snake: rows 0, 2, 4 and 6 open, joined at column 29 (rows 1 and 5)
    // and column 0 (row 3). From (0, 0), (6, 29) is 93 steps away, so
    // (6, 23) is 99 and (6, 22) is 100.
    FakeMonsterWorld world;
    FillWithWalls(world.grid);
    for (int r : {0, 2, 4, 6})
        world.grid[r].fill(0);
    world.grid[1][29] = world.grid[5][29] = world.grid[3][0] = 0;
    auto monster = WalkerAt(world, 0, 0);
    EXPECT_TRUE(monster->FindPath(6, 23));
    // 99 steps give 100 entries, from the goal at path[0] to the start at path[99].
    ASSERT_EQ(monster->pathLength, 100);
    EXPECT_EQ(monster->path[0], (GridCell{6, 23}));
    EXPECT_EQ(monster->path[99], (GridCell{0, 0}));

    // With the waypoint on the monster itself, the fallback is the monster's own cell twice.
    monster->waypoint = monster->body.motion.position;
    EXPECT_FALSE(monster->FindPath(6, 22));
    EXPECT_EQ(PathOf(*monster), (std::vector<GridCell>{{0, 0}, {0, 0}}));
    // The goal took mark 101 in the wave that would be its 100th step, which is past the limit, so
    // the search fails.
    EXPECT_EQ(monster->marks[6][22], 101); // marked in the last wave, too late
}

TEST(MonsterPath, AMonsterOffTheGridStepsTowardItsWaypointWithoutSearching)
{
    FakeMonsterWorld world;
    auto monster = WalkerAt(world, 5, 5);
    // An x of -100 lies left of column 0. The monster's cell comes out as (-1, 5), and the path
    // steps straight to the waypoint's cell without a search.
    monster->body.motion.position = {-100.0f, 20.0f, 350.0f};
    monster->waypoint = CellCentre(0, 5, 20.0f);
    EXPECT_FALSE(monster->FindPath(5, 5));
    EXPECT_EQ(PathOf(*monster), (std::vector<GridCell>{{-1, 5}, {0, 5}}));
}

TEST(MonsterPath, FollowingSnapsOntoAReachedWaypointAndTakesTheNextEntry)
{
    FakeMonsterWorld world;
    auto monster = WalkerAt(world, 5, 5);
    monster->speed = 250.0f;
    monster->FindPath(5, 7); // [(5, 7), (5, 6), (5, 5)]
    ASSERT_EQ(monster->pathLength, 3);
    // At 250 units per second, 0.02 s reaches 5 units, so a waypoint 3 away is reached this call.
    monster->waypoint = monster->body.motion.position + Vector3{3.0f, 0.0f, 0.0f}; // within 0.02 x 250
    monster->FollowPath(0.02f);
    // The body snaps onto the reached waypoint: the centre of (5, 5) plus 3 in x. The entry is
    // then dropped, and the next entry back, (5, 6), becomes the waypoint.
    ExpectNear(monster->body.motion.position, CellCentre(5, 5, 20.0f) + Vector3{3.0f, 0.0f, 0.0f});
    EXPECT_EQ(monster->pathLength, 2);
    ExpectNear(monster->waypoint, CellCentre(5, 6, 20.0f));
    // Not there yet: the waypoint stays.
    monster->FollowPath(0.02f);
    EXPECT_EQ(monster->pathLength, 2);
    // The last entry is kept: the monster stays on its goal.
    monster->body.motion.position = CellCentre(5, 6, 20.0f);
    monster->FollowPath(0.02f);
    monster->body.motion.position = CellCentre(5, 7, 20.0f);
    monster->FollowPath(0.02f);
    // On reaching (5, 7) the count falls to 1 and stops there. The goal stays as both the last
    // entry and the waypoint.
    EXPECT_EQ(monster->pathLength, 1);
    ExpectNear(monster->waypoint, CellCentre(5, 7, 20.0f));
}
