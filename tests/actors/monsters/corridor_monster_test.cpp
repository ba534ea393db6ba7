// The rolling monster: corridors, dead ends, junctions and touching the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "monster_test_support.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// Frame length in seconds; 600 of these make the 12 seconds of the dead-end test.
constexpr float kStep = 0.02f;
// Unit directions on the floor plane: x follows the grid row and z the column, with y as height.
const Vector3 kAlongX{1, 0, 0}, kBackX{-1, 0, 0}, kAlongZ{0, 0, 1}, kBackZ{0, 0, -1};

// A grid value of 0 is an open cell; the grid is indexed by row, then column.
void Open(FakeMonsterWorld& world, int row, int col) { world.grid[row][col] = 0; }

// Walls everywhere but a corridor along x over rows first..last of one column.
void CorridorAlongX(FakeMonsterWorld& world, int first, int last, int col)
{
    FillWithWalls(world.grid);
    for (int r = first; r <= last; ++r)
        Open(world, r, col);
}

// Sets it rolling from its cell centre as if it had chosen the direction itself.
void StartRolling(CorridorMonster& roller, const Vector3& direction)
{
    roller.direction = direction;
    // Choosing a direction leaves previousPosition equal to the position, so a roller started here
    // begins from the same state.
    roller.previousPosition = roller.body.motion.position;
}
} // namespace

TEST(CorridorMonster, StartsStillWithItsOwnSlightlyRandomRollingSpeed)
{
    FakeMonsterWorld world;
    // The world hands these answers to the monster's random draws in order; the 40 sets the speed
    // worked out below.
    world.randomAnswers = {3, 40};
    const Vector3 at = CellCentre(4, 4, 20.0f);
    CorridorMonster roller(world, "roller1.mdl", at.x, at.y, at.z);
    EXPECT_FLOAT_EQ(roller.maxSpeed, 147.0f); // 150 x (1 - 40 / 2000)
    EXPECT_FLOAT_EQ(roller.speed, 352.0f);    // the walking monster's, until ResetSpeed
    roller.ResetSpeed();
    EXPECT_FLOAT_EQ(roller.speed, 147.0f);
    EXPECT_EQ(roller.direction, Vector3{});
    EXPECT_EQ(roller.previousPosition, at);
    EXPECT_EQ(roller.body.sequenceName, "run2");
}

TEST(CorridorMonster, InACorridorAlongXItPicksEitherXDirectionAtRandom)
{
    for (int answer : {0, 1}) {
        FakeMonsterWorld world;
        CorridorAlongX(world, 5, 12, 7);
        world.PlaceHero(20, 20);
        auto roller = RollerAt(world, 8, 7);
        // Drop the draws made while the roller was built, so only the one made by the update is
        // checked.
        world.randomRanges.clear();
        world.randomAnswers = {answer};
        roller->Update(kStep);
        // In a straight corridor with no direction yet, the roller makes exactly one draw over
        // 0..1 for which way to go.
        EXPECT_EQ(world.randomRanges, (std::vector<std::pair<int, int>>{{0, 1}}));
        const Vector3 expected = answer == 0 ? kAlongX : kBackX;
        EXPECT_EQ(roller->direction, expected) << answer;
        // A dot product above 0.98 means the model's first axis is within about 11 degrees of the
        // chosen direction.
        EXPECT_GT(Dot(roller->body.motion.firstAxis, expected), 0.98f) << "faces its way";
        ExpectNear(roller->body.motion.position, CellCentre(8, 7, 20.0f));
    }
}

TEST(CorridorMonster, ReversesAtEachDeadEndAndNeverLeavesTheCorridor)
{
    FakeMonsterWorld world;
    CorridorAlongX(world, 5, 12, 7);
    world.PlaceHero(20, 20);
    auto roller = RollerAt(world, 8, 7);
    StartRolling(*roller, kAlongX);
    std::vector<Vector3> turns;
    // Rows 5 to 12 at 70 units a cell bound x to 350..840. The 3 units of slack is one 0.02 s step
    // at 150 units a second. z must stay exactly on column 7.
    for (int frame = 0; frame < 600; ++frame) {
        const Vector3 before = roller->direction;
        roller->Update(kStep);
        if (roller->direction != before)
            turns.push_back(roller->direction);
        const Vector3 p = roller->body.motion.position;
        ASSERT_GE(p.x, 5 * 70.0f - 3.0f) << frame;
        ASSERT_LE(p.x, 12 * 70.0f + 3.0f) << frame;
        ASSERT_EQ(p.z, 7 * 70.0f);
    }
    // 12 s at 150: four runs of 490 units or so between the ends.
    ASSERT_GE(turns.size(), 3u);
    // Starting along +x, the turns alternate, back first, since each one comes at the opposite
    // dead end.
    for (size_t i = 0; i < turns.size(); ++i)
        EXPECT_EQ(turns[i], i % 2 == 0 ? kBackX : kAlongX) << i;
}

TEST(CorridorMonster, AtAJunctionAheadBlockedItTurnsIntoASideCorridor)
{
    for (int answer : {0, 1}) {
        FakeMonsterWorld world;
        CorridorAlongX(world, 5, 10, 7);
        // The corridor down column 7 meets this bar at (10, 7), where row 11 is wall, so ahead is
        // blocked and the two sides of the bar are open.
        for (int c = 3; c <= 12; ++c)
            Open(world, 10, c); // the bar of the T
        world.PlaceHero(20, 20);
        auto roller = RollerAt(world, 7, 7);
        StartRolling(*roller, kAlongX);
        world.randomAnswers = {answer, 0}; // which side; then no second thought
        // Stops at the first change of direction, with a cap of 200 frames in case it never turns.
        for (int frame = 0; frame < 200 && roller->direction == kAlongX; ++frame)
            roller->Update(kStep);
        EXPECT_EQ(roller->direction, answer == 0 ? kAlongZ : kBackZ) << answer;
        ExpectNear(roller->body.motion.position, CellCentre(10, 7, 20.0f));
        // The last draw is the one-in-ten draw over 0..9 that an opening to the side brings on.
        EXPECT_EQ(world.randomRanges.back(), std::make_pair(0, 9)) << "side openings invite a turn";
    }
}

TEST(CorridorMonster, AStepEndingExactlyOnTheCentreBeforeAWallStillTurnsBack)
{
    FakeMonsterWorld world;
    CorridorAlongX(world, 5, 8, 7);
    world.PlaceHero(20, 20);
    auto roller = RollerAt(world, 7, 7);
    StartRolling(*roller, kAlongX);
    roller->maxSpeed = 140.0f; // 14 units a 0.1 s step: five of them end exactly on the next centre
    for (int step = 0; step < 5; ++step)
        roller->Update(0.1f);
    // From 490, five steps of 14 end on 560, the centre of row 8. Row 9 is wall, so it reverses on
    // that exact centre.
    EXPECT_EQ(roller->body.motion.position.x, 8 * 70.0f);
    EXPECT_EQ(roller->direction, kBackX);
    roller->Update(0.1f);
    // The next step takes it to 546 going back, with no reversal on leaving the centre.
    EXPECT_EQ(roller->body.motion.position.x, 8 * 70.0f - 14.0f);
    EXPECT_EQ(roller->direction, kBackX) << "leaving the centre is no second crossing";
}

TEST(CorridorMonster, PassingASideOpeningItTurnsOnlyOnOneInTen)
{
    for (int answer : {0, 1}) {
        FakeMonsterWorld world;
        CorridorAlongX(world, 5, 12, 7);
        // Opens the cell beside (8, 7) on its +z side, making a side opening in the corridor.
        Open(world, 8, 8);
        world.PlaceHero(20, 20);
        auto roller = RollerAt(world, 7, 7);
        StartRolling(*roller, kAlongX);
        world.randomAnswers = {answer};
        for (int frame = 0; frame < 30; ++frame) // past the centre of (8, 7)
            roller->Update(kStep);
        // Of the draw over 0..9, answer 1 takes the side opening and answer 0 keeps it going
        // ahead.
        EXPECT_EQ(roller->direction, answer == 1 ? kAlongZ : kAlongX) << answer;
    }
}

TEST(CorridorMonster, ChoosingNeverReversesWhileAnotherWayIsOpen)
{
    // Open lists the free neighbours of cell (10, 10) as directions. Possible lists every
    // direction a legal answer may give, with the zero vector meaning it stops.
    struct Case {
        const char* what;
        std::vector<Vector3> open; // free neighbours, as directions
        Vector3 current;
        std::vector<Vector3> possible;
    };
    const std::vector<Case> cases = {
        {"crossing: either side", {kAlongX, kBackX, kAlongZ, kBackZ}, kAlongX, {kAlongZ, kBackZ}},
        {"straight corridor: on", {kAlongX, kBackX}, kAlongX, {kAlongX}},
        {"corner: round it", {kBackX, kAlongZ}, kAlongX, {kAlongZ}},
        {"side and ahead: the side", {kAlongX, kBackX, kBackZ}, kAlongX, {kBackZ}},
        {"dead end: back", {kBackX}, kAlongX, {kBackX}},
        {"walled in: stops", {}, kAlongZ, {Vector3{}}},
    };
    for (const Case& c : cases) {
        // At least one run per case, so the walled-in case with an empty list still runs once,
        // with answer 0.
        const int choices = std::max<int>(1, static_cast<int>(c.possible.size()));
        for (int answer = 0; answer < choices; ++answer) {
            FakeMonsterWorld world;
            FillWithWalls(world.grid);
            Open(world, 10, 10);
            for (const Vector3& d : c.open)
                Open(world, 10 + static_cast<int>(d.x), 10 + static_cast<int>(d.z));
            auto roller = RollerAt(world, 10, 10);
            roller->LocateCell();
            // Pushed 5 units off the centre, to show that choosing a way snaps it back to the
            // centre while stopping leaves it where it is.
            roller->body.motion.position += Vector3{5.0f, 0.0f, 0.0f};
            roller->direction = c.current;
            world.randomAnswers = {answer};
            roller->ChooseDirection();
            EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), roller->direction), c.possible.end())
                << c.what << ", answer " << answer;
            if (roller->direction != Vector3{})
                ExpectNear(roller->body.motion.position, CellCentre(10, 10, 20.0f));
            else
                ExpectNear(roller->body.motion.position, CellCentre(10, 10, 20.0f) + Vector3{5.0f, 0.0f, 0.0f});
            // Whether it moves or stops, choosing resets previousPosition to the current position.
            EXPECT_EQ(roller->previousPosition, roller->body.motion.position);
        }
    }
}

TEST(CorridorMonster, TouchingTheHeroHurtsItByTheKickPowerEvenUnderGod)
{
    struct Case {
        const char* what;
        float distance;
        bool god, guarded, inPain;
        int health;
        bool hurts;
    };
    // The reach lies between 59 and 61. God mode still gets hurt, but a running ReturnGuard, a
    // pain1 sequence or health 0 each keep the hero from being hurt.
    const std::vector<Case> cases = {
        {"59 away", 59, false, false, false, 100, true},
        {"61 away", 61, false, false, false, 100, false},
        {"god does not help", 30, true, false, false, 100, true},
        {"return guard", 30, false, true, false, 100, false},
        {"already in pain", 30, false, false, true, 100, false},
        {"already down", 30, false, false, false, 0, false},
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        world.PlaceHero(10, 10);
        world.god = c.god;
        world.heroHealth = c.health;
        if (c.guarded)
            world.hero.countdowns[PlayerCharacter::ReturnGuard].Start(0.2f, 10);
        if (c.inPain)
            world.hero.sequenceName = "pain1";
        auto roller = RollerAt(world, 10, 10);
        roller->kickPower = 30;
        // Height plays no part: only the floor distance counts.
        roller->body.motion.position = world.hero.motion.position + Vector3{0.0f, 40.0f, c.distance};
        roller->TouchHero();
        // The hurts list records each amount given; one touch gives exactly the kick power of 30.
        EXPECT_EQ(world.hurts, c.hurts ? std::vector<int>{30} : std::vector<int>{}) << c.what;
    }
}
