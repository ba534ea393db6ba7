#include "autoplay/auto_player.h"

#include <gtest/gtest.h>

#include "autoplay/lane_steering.h"
#include "scene.h"

using namespace kollo2;

namespace {
HeldKeys Keys(bool left, bool right, bool up, bool down, bool space = false) { return {left, right, up, down, space}; }
const HeldKeys Left = Keys(true, false, false, false);
const HeldKeys Right = Keys(false, true, false, false);
const HeldKeys Up = Keys(false, false, true, false);
const HeldKeys Down = Keys(false, false, false, true);
const HeldKeys Nothing{};
} // namespace

TEST(AutoPlayer, RunsTowardTheNearestContainerByTheLanes)
{
    // The container two cells to the left is walled off; the one to the
    // right is further as the crow flies but reachable.
    const PlaySnapshot seen = Scene({"##########", "#F#H....F#", "##########"});
    EXPECT_EQ(AutoPlayer().Decide(seen), Right);

    // Of two reachable ones the one nearer along the lanes wins: the one
    // down the column is three cells away, the one along the row four.
    const PlaySnapshot two = Scene({"#######", "#H...F#", "#.#####", "#.#####", "#F#####"});
    EXPECT_EQ(AutoPlayer().Decide(two), Down);
}

TEST(AutoPlayer, TakesABonusCloseToItsWay)
{
    const PlaySnapshot seen = Scene({"#########", "#.......#", "#b.H...F#"});
    EXPECT_EQ(AutoPlayer().Decide(seen), Left);
}

TEST(AutoPlayer, LaysABombBesideTheCrateInTheWayWhenItCanGetClear)
{
    // A side lane at column 2 to hide in.
    const PlaySnapshot seen = Scene({"#######", "#.H.xF#", "##.####"});
    PlaySnapshot beside = seen;
    beside.heroCol = 3; // next to the crate
    EXPECT_EQ(AutoPlayer().Decide(seen), Right); // first up to the crate
    EXPECT_TRUE(AutoPlayer().Decide(beside).space);
    EXPECT_TRUE(CanEscapeOwnBomb(beside));

    // In a dead end as long as the blast it would die: no bomb.
    const PlaySnapshot trapped = Scene({"######", "#.HxF#", "######"});
    EXPECT_FALSE(CanEscapeOwnBomb(trapped));
    EXPECT_FALSE(AutoPlayer().Decide(trapped).space);
}

TEST(AutoPlayer, NeverStepsIntoACrossThatIsAboutToBurst)
{
    // The bomb bursts in 0.4 s across columns 3 to 7: the hero cannot cross
    // before, so it waits, then runs through once the fire has gone.
    const PlaySnapshot seen = Scene({"##########", "#H...2..F#", "##########"});
    EXPECT_EQ(AutoPlayer().Decide(seen), Nothing);

    PlaySnapshot later = seen;
    later.bombs[0].fuse = 3.0f; // time to run through first
    EXPECT_EQ(AutoPlayer().Decide(later), Right);
}

TEST(AutoPlayer, TurnsOnlyOnTheMiddleOfTheLane)
{
    PlaySnapshot seen = Scene({"#####", "#H..#", "#.###", "#F###"});
    seen.offsetZ = 10.0f; // right of the lane going down
    EXPECT_EQ(AutoPlayer().Decide(seen), Left);
    seen.offsetZ = LaneTolerance / 2.0f;
    EXPECT_EQ(AutoPlayer().Decide(seen), Down);
}

TEST(AutoPlayer, KeepsOutOfAMonstersReachAndBombsItOnItsLane)
{
    // The monster stands between the hero and the container, four cells off:
    // out of bombing reach, the hero goes to bomb it, no nearer than two
    // cells, where the cross reaches it and its own reach does not. Two cells
    // off, a bomb: the side lane has a corner out of the cross to hide in.
    const PlaySnapshot seen = Scene({"##########", "#.H...M.F#", "##.#######", "##..######"});
    EXPECT_TRUE(EnemyInReach(Scene({"#######", "#.H.M.#"})));
    EXPECT_FALSE(EnemyInReach(seen));
    const HeldKeys keys = AutoPlayer().Decide(seen);
    EXPECT_TRUE(keys.right);
    EXPECT_FALSE(keys.space);
    const DangerMap danger = MapDanger(seen);
    PlaySnapshot atTheSpot = seen;
    atTheSpot.heroCol = 4;
    EXPECT_EQ(HuntMonsters(atTheSpot, danger, PlanRoutes(atTheSpot, danger), atTheSpot.monsters), Nothing);

    const PlaySnapshot closer = Scene({"##########", "#.H.M...F#", "##.#######", "##..######"});
    EXPECT_TRUE(AutoPlayer().Decide(closer).space);
    // Its bomb already lies there: a second one on the same cell adds nothing.
    PlaySnapshot laid = closer;
    laid.bombs.push_back({laid.heroRow, laid.heroCol, BombFuse - 0.5f});
    EXPECT_FALSE(AutoPlayer().Decide(laid).space);
    const PlaySnapshot noCorner = Scene({"##########", "#.H.M...F#", "##.#######", "##.#######"});
    EXPECT_FALSE(AutoPlayer().Decide(noCorner).space);
    // Behind a wall the cross cannot reach it.
    EXPECT_FALSE(EnemyInReach(Scene({"#######", "#.H#M.#"})));
}

TEST(AutoPlayer, BombsTheMonsterThatGuardsTheLastContainer)
{
    // The container sits in a dead end with a monster standing beside it:
    // its reach closes the way. Another monster is nearer to bomb, but
    // bombing it opens nothing: the hero goes for the guard.
    const PlaySnapshot seen = Scene({"##########", "#M...H...#", "########.#", "########F#", "########M#"});
    EXPECT_EQ(AutoPlayer().Decide(seen), Right);

    // Where the cross reaches the guard, and a corner is near to hide in: a bomb.
    PlaySnapshot atTheSpot = seen;
    atTheSpot.heroRow = 2;
    atTheSpot.heroCol = 8;
    EXPECT_TRUE(AutoPlayer().Decide(atTheSpot).space);
}

TEST(AutoPlayer, BombsItsWayTowardAGuardShutInBehindBlocks)
{
    struct Case {
        const char* what;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // The guard cannot be reached past the crate and its reach covers the
        // crate: the crate is bombed all the same, from outside that reach.
        {"a crate in the guard's reach", {"#######", "#H..xF#", "#.###M#", "#######"}},
        // No cross reaches the guard: the hero does not stand idle but bombs
        // at the edge of its reach, which breaks the blocks that shut it in.
        {"a guard no cross reaches", {"#######", "#H..F##", "#.###M#", "#######"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlaySnapshot seen = Scene(c.rows);
        EXPECT_EQ(AutoPlayer().Decide(seen), Right);
        PlaySnapshot edge = seen;
        edge.heroCol = 3; // with the side lane behind to hide in
        EXPECT_TRUE(AutoPlayer().Decide(edge).space);
    }
}

TEST(AutoPlayer, RunsOnToTheCrateThroughACrossThatBurstsAfterItHasPassed)
{
    // The bomb behind bursts in 1.8 s. The cell below is out of its cross,
    // but the way on to the crate leaves the cross long before the fire: no
    // turning back to wait for the burst.
    const PlaySnapshot seen = Scene({"###########", "#..9H...xF#", "####.######"});
    EXPECT_EQ(AutoPlayer().Decide(seen), Right);
    // Fire in 0.4 s comes before the hero is off the cross that way: it takes the cell below.
    PlaySnapshot soon = seen;
    soon.bombs[0].fuse = 0.4f;
    EXPECT_EQ(AutoPlayer().Decide(soon), Down);
}

struct ReachCase {
    const char* what;
    std::vector<std::string> rows;
    bool inReach;
};

class MonsterOnTheLanes : public testing::TestWithParam<ReachCase> {};

// A monster coming along the lanes around a corner is bombed too: it walks
// on into the fire the hero runs away from.
TEST_P(MonsterOnTheLanes, CountsStepsAlongTheLanes)
{
    EXPECT_EQ(EnemyInReach(Scene(GetParam().rows)), GetParam().inReach) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MonsterOnTheLanes,
    testing::Values(ReachCase{"three steps round a corner", {"#####", "#H..#", "###M#"}, true},
                    ReachCase{"four steps round a corner", {"######", "#H...#", "####M#"}, false},
                    ReachCase{"close as the crow flies, far by the lanes", {"#####", "#H#M#", "#.#.#", "#...#"}, false}));

TEST(AutoPlayer, ShelterIsTakenAwayFromTheMonsters)
{
    // On its own fresh bomb, with two shelters three cells off either way:
    // it takes the one on the other side from the monster.
    PlaySnapshot seen = Scene({"#######", "#.###.#", "#.###.#", "#..H..#"});
    seen.bombs.push_back({3, 3, BombFuse});
    auto shelterWithMonsterAt = [&](int col) {
        PlaySnapshot withMonster = seen;
        withMonster.monsters.push_back({0.0f, CellSize * static_cast<float>(col), 0.0f, 0.0f});
        const DangerMap danger = MapDanger(withMonster);
        return ChooseShelter(withMonster, danger, PlanRoutes(withMonster, danger));
    };
    EXPECT_EQ(shelterWithMonsterAt(1), (GridCell{2, 5}));
    EXPECT_EQ(shelterWithMonsterAt(5), (GridCell{2, 1}));
}

TEST(AutoPlayer, CorneredByAMonsterItRunsRatherThanStands)
{
    // A monster comes along the corridor: every cell will be in its reach.
    PlaySnapshot seen = Scene({"#####", "#.H.#", "#####"});
    seen.monsters.push_back({CellSize * 1.0f, CellSize * 3.0f, 0.0f, -230.0f});
    EXPECT_TRUE(Cornered(seen));
    EXPECT_EQ(AutoPlayer().Decide(seen).left, true);
}

TEST(AutoPlayer, CorneredItBombsOnlyWhenItCanRunPastTheMonsterOutOfTheFire)
{
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool bomb;
    };
    const Case cases[] = {
        {"the lane goes on past the monster", {"#######", "#HM...#", "#######"}, true},
        {"the whole lane is in the cross", {"#####", "#HM.#", "#####"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlaySnapshot seen = Scene(c.rows);
        ASSERT_TRUE(Cornered(seen));
        EXPECT_EQ(AutoPlayer().Decide(seen).space, c.bomb);
    }
}

TEST(AutoPlayer, BombsAFlyerCloseOverheadWhateverTheWalls)
{
    EXPECT_TRUE(EnemyInReach(Scene({"#####", "#H#.#", "##f##"})));
    EXPECT_FALSE(EnemyInReach(Scene({"######", "#H...#", "####f#"})));
}

TEST(AutoPlayer, LeavesTheControlsAloneWhileTheHeroIsDown)
{
    PlaySnapshot seen = Scene({"#####", "#H.F#"});
    seen.heroInControl = false;
    EXPECT_EQ(AutoPlayer().Decide(seen), Nothing);
}

// Whole plays on small scenes under the lane rules: every container taken,
// the hero never caught by a blast.
TEST(AutoPlayer, ClearsSmallScenesWithoutBeingCaught)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"waits for a burst ahead", {"##########", "#H...2..F#", "##########"}},
        {"runs off its own bomb", {"#######", "#..9..#", "###H###", "###.###", "###.###", "###F###"}},
        {"bombs through two crates", {"########", "#H..xxF#", "#.######", "#.######"}},
        {"crate beside a side lane", {"#######", "#.H.xF#", "##.####"}},
        {"escapes a chain", {"#########", "#.H.5.9.#", "#.#####.#", "#F#####F#"}},
        {"goes round the spikes", {"#######", "#H^^^F#", "#.....#"}},
        {"runs on out of a cross to the crate", {"###########", "#..9H...xF#", "####.######"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneWalk walk{Scene(c.rows)};
        AutoPlayer player;
        for (int frame = 0; frame < 60 * 30 && !walk.seen.containers.empty() && !walk.heroKilled; ++frame) {
            walk.Frame(player.Decide(walk.seen));
            ASSERT_FALSE(walk.seen.traps[walk.seen.heroRow][walk.seen.heroCol].Armed());
        }
        EXPECT_FALSE(walk.heroKilled);
        EXPECT_TRUE(walk.seen.containers.empty());
    }
}
