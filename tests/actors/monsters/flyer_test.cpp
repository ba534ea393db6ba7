// The flyer: wandering, chasing, firing, its exhaust trails and its death.
#include "actors/monsters/flyer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fake_monster_world.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// A 50-frames-per-second step, so expected travel is speed × kStep: a chasing flyer at 180 covers
// 180 × 0.02 = 3.6 units in one frame, and a wandering one at half speed covers 1.8.
constexpr float kStep = 0.02f;

// The flyer is placed 130 units up over the cell's centre; the first test pins cell (5, 6) to
// (350, 130, 420).
std::unique_ptr<Flyer> FlyerAt(FakeMonsterWorld& world, int row, int col)
{
    const Vector3 at = CellCentre(row, col, 130.0f);
    return std::make_unique<Flyer>(world, "flyer2.mdl", at.x, at.y, at.z);
}

// Puts the hero on the floor at a horizontal distance from the flyer, along +x.
void HeroAt(FakeMonsterWorld& world, const Flyer& flyer, float distance)
{
    // Only x is offset and the hero stands at y 20, so the horizontal distance from the flyer is
    // exactly the argument. The chase thresholds below are tested against that.
    world.hero.motion.position = {flyer.motion.position.x + distance, 20.0f, flyer.motion.position.z};
}

// Height is ignored, so a flyer that also climbs or drops counts only its ground travel.
float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::sqrt(HorizontalDistanceSquared(a, b)); }

// The animation is advanced before Update, so the update sees this frame's sequence state, the
// same order the monster tests use.
void Frame(Flyer& flyer, float dt = kStep)
{
    flyer.AdvanceFrame(dt);
    flyer.Update(dt);
}
} // namespace

TEST(Flyer, StartsWanderingWithTwoTrailsWaitingFarAway)
{
    FakeMonsterWorld world;
    auto flyer = FlyerAt(world, 5, 6);
    EXPECT_TRUE(flyer->wandering);
    EXPECT_FALSE(flyer->chasing || flyer->dead || flyer->idle);
    EXPECT_EQ(flyer->speed, 180.0f);
    ExpectNear(flyer->motion.position, {350, 130, 420});
    for (const EffectGroup& trail : flyer->exhaustTrails) {
        EXPECT_EQ(trail.kind, EffectGroupKind::ExhaustTrail);
        // Until its first update each trail's owner sits at this far-off point; the trails test
        // shows one update moving it to the nozzles.
        EXPECT_EQ(trail.ownerPosition, (Vector3{10000, 10000, 10000}));
        // One child per trail at the start; the first puff makes it two.
        EXPECT_EQ(trail.children.size(), 1u);
    }
}

// The thresholds lag. At 210 it keeps wandering. At 150 it starts chasing. At 240 and exactly 250
// it still chases, because only farther than 250 lets go. At 260 it wanders again, and 199 starts
// a new chase.
TEST(Flyer, ChasesFrom200AndLetsGoOnlyBeyond250)
{
    FakeMonsterWorld world;
    auto flyer = FlyerAt(world, 10, 10);
    struct Step {
        float distance;
        bool chasing;
    };
    // Wandering until closer than 200, chasing until farther than 250.
    const std::vector<Step> steps = {{210, false}, {150, true}, {240, true}, {250, true}, {260, false}, {199, true}};
    for (const Step& step : steps) {
        HeroAt(world, *flyer, step.distance);
        Frame(*flyer);
        EXPECT_EQ(flyer->chasing, step.chasing) << step.distance;
        EXPECT_EQ(flyer->wandering, !step.chasing) << step.distance;
        // Wandering and chasing both play "fly"; only the level's end switches to "idle1".
        EXPECT_EQ(flyer->sequenceName, "fly");
    }
}

TEST(Flyer, AChasingFlyerAdvancesBeyond100AndHoldsWithinWhileTurningAndFiring)
{
    struct Case {
        float distance;
        bool advances;
    };
    for (const Case& c : {Case{110, true}, Case{90, false}}) {
        FakeMonsterWorld world;
        auto flyer = FlyerAt(world, 10, 10);
        // Clearing the flags and setting chasing puts the flyer straight into the chase without
        // first passing the 200 test.
        flyer->ClearFlags();
        flyer->chasing = true;
        // The hero off to the side: the flyer, facing +z, must turn.
        world.hero.motion.position = flyer->motion.position + Vector3{c.distance, -110.0f, 0.0f};
        // The first answer falls in the 0..2 fire draw checked in the next test. The aim below
        // shows -30 goes to z and 29 to x.
        world.randomAnswers = {1, -30, 29}; // fire; spread along z, then x
        const Vector3 start = flyer->motion.position;
        const float facingBefore = flyer->motion.firstAxis.x;
        Frame(*flyer);
        const float moved = HorizontalDistance(flyer->motion.position, start);
        EXPECT_NEAR(moved, c.advances ? 180.0f * kStep : 0.0f, 1e-3f) << c.distance;
        // The flyer faces +z and the hero lies along +x, so turning shows as a growing
        // firstAxis.x.
        EXPECT_GT(flyer->motion.firstAxis.x, facingBefore + 0.1f) << "turns toward the hero";
        ASSERT_EQ(world.flyerProjectiles.size(), 1u) << c.distance;
        const SpriteEffect& ball = world.flyerProjectiles[0];
        EXPECT_EQ(ball.frameNames, std::vector<std::string>{"fire_ball.tga"});
        EXPECT_EQ(ball.halfWidth, 10.0f);
        EXPECT_TRUE(ball.depth);
        EXPECT_EQ(ball.colorRate[3], 100.0f);
        EXPECT_EQ(ball.repeatsLeft, 100);
        EXPECT_EQ(ball.motion.flightSpeed, 300.0f);
        // The ball starts 40 units ahead of the flyer's nose, along its facing after this frame's
        // turn.
        ExpectNear(ball.motion.position, flyer->motion.position + flyer->motion.firstAxis * 40.0f);
        const Vector3 aim = world.hero.motion.position + Vector3{29.0f, 0.0f, -30.0f};
        ExpectNear(ball.motion.firstAxis, Normalize(aim - ball.motion.position));
        EXPECT_EQ(world.sounds, std::vector<std::string>{"rocket1.wav"});
        // A draw starts a 0.5 s cooldown.
        EXPECT_EQ(flyer->countdowns[Flyer::FireCooldown].value, 0.5f);
    }
}

TEST(Flyer, FiresOnlyOnAOneInThreeOnceEveryHalfSecondAndNotAtAnUnguardedMoment)
{
    struct Case {
        const char* what;
        bool god, heroDying, levelDone;
        int health;
        int answer;
        bool draws, fires;
    };
    const std::vector<Case> cases = {
        {"a one in three", false, false, false, 100, 1, true, true},
        {"the other two", false, false, false, 100, 2, true, false},
        {"god", true, false, false, 100, 1, false, false},
        {"the hero dying", false, true, false, 100, 1, false, false},
        {"the hero down", false, false, false, 0, 1, false, false},
        {"the level done", false, false, true, 100, 1, false, false},
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        auto flyer = FlyerAt(world, 10, 10);
        flyer->ClearFlags();
        flyer->chasing = true;
        HeroAt(world, *flyer, 90);
        world.god = c.god;
        world.heroHealth = c.health;
        if (c.heroDying)
            world.hero.countdowns[PlayerCharacter::Dying].Start(5.0f, 0);
        if (c.levelDone)
            world.levelCompleteDelay.Start(4.0f, 0);
        world.randomAnswers = {c.answer};
        world.randomRanges.clear();
        Frame(*flyer);
        // A draw is seen only if the first recorded range is 0..2. No draw at all means the flyer
        // never reached the fire roll.
        EXPECT_EQ(!world.randomRanges.empty() && world.randomRanges[0] == std::make_pair(0, 2), c.draws) << c.what;
        EXPECT_EQ(world.flyerProjectiles.size(), c.fires ? 1u : 0u) << c.what;
        // The cooldown follows the draw, not the shot: answer 2 fires nothing but still starts the
        // 0.5 s wait.
        EXPECT_EQ(flyer->countdowns[Flyer::FireCooldown].value, c.draws ? 0.5f : 0.0f) << c.what;
    }
    // The cooldown: no second draw until it has run out.
    FakeMonsterWorld world;
    auto flyer = FlyerAt(world, 10, 10);
    HeroAt(world, *flyer, 90);
    int draws = 0;
    // The hero at 90 is inside 200, so the flyer chases from the first frame. With a 0.5 s
    // cooldown, 2 s leave room for exactly four 0..2 draws, whatever they answer.
    for (int frame = 0; frame < 100; ++frame) { // two seconds
        world.randomRanges.clear();
        Frame(*flyer);
        draws += static_cast<int>(
            std::count(world.randomRanges.begin(), world.randomRanges.end(), std::make_pair(0, 2)));
    }
    EXPECT_EQ(draws, 4);
}

TEST(Flyer, WandersAtHalfSpeedTowardAGoalPickedOnEachBonusTick)
{
    FakeMonsterWorld world;
    // The hero is far away at (25, 25), so the flyer stays wandering.
    world.PlaceHero(25, 25);
    auto flyer = FlyerAt(world, 5, 5);
    // A countdown whose value equals its period counts as ticking this frame, so a new wander goal
    // is picked now.
    world.bonusTick.Start(1.0f, Countdown::Endless); // fires: value equals period
    world.randomAnswers = {3, 20};
    const Vector3 start = flyer->motion.position;
    Frame(*flyer);
    EXPECT_EQ(flyer->wanderGoal, (Vector3{210.0f, 130.0f, 1400.0f}));
    // Wandering moves at 90, half the chase speed: 90 × 0.02 = 1.8 units in one frame.
    EXPECT_NEAR((flyer->motion.position - start).Length(), 90.0f * kStep, 1e-3f);
    EXPECT_EQ(flyer->sequenceName, "fly");
    // Between ticks the goal stays.
    world.bonusTick.value = 0.5f;
    world.randomRanges.clear();
    for (int frame = 0; frame < 200; ++frame)
        Frame(*flyer);
    EXPECT_TRUE(world.randomRanges.empty());
    // 200 frames at 1.8 units allow up to 360 units of travel, so closing at least 200 shows the
    // flyer kept heading for the same goal.
    EXPECT_LT(HorizontalDistance(flyer->motion.position, flyer->wanderGoal),
              HorizontalDistance(start, flyer->wanderGoal) - 200.0f);
}

TEST(Flyer, AtTheLevelsEndItIdlesAndChasesNoMore)
{
    FakeMonsterWorld world;
    auto flyer = FlyerAt(world, 10, 10);
    world.levelComplete = true;
    // 150 is inside the 200 chase distance, yet the level's end wins and the flyer idles.
    HeroAt(world, *flyer, 150);
    Frame(*flyer);
    EXPECT_TRUE(flyer->idle);
    EXPECT_FALSE(flyer->chasing);
    EXPECT_EQ(flyer->sequenceName, "idle1");
}

TEST(Flyer, ItsTrailsStartAtTheNozzlesAndFollowItAsItFlies)
{
    FakeMonsterWorld world;
    world.PlaceHero(25, 25);
    auto flyer = FlyerAt(world, 5, 5);
    flyer->attachments[0] = {-30.0f, 12.0f, 5.0f};
    flyer->attachments[1] = {-30.0f, -12.0f, 5.0f};
    // The period is 0.075 and the value starts equal to it, so the first update adds one puff to
    // each trail.
    world.effectTick.Start(0.075f, Countdown::Endless); // a puff on the first update
    // The trails take the flyer where it was when its update began.
    const MotionFrame m = flyer->motion;
    Frame(*flyer);
    for (size_t i = 0; i < 2; ++i) {
        const Vector3 a = flyer->attachments[i];
        ExpectNear(flyer->exhaustTrails[i].ownerPosition,
                   m.position + m.firstAxis * a.x + m.secondAxis * a.z - m.thirdAxis * a.y);
        // The initial child plus the puff from this frame.
        ASSERT_EQ(flyer->exhaustTrails[i].children.size(), 2u);
    }
    // 0.03 is not the period, so no puff is added and child 1 stays the same sprite for the
    // comparison.
    world.effectTick.value = 0.03f; // no more puffs
    const Vector3 puffBefore = flyer->exhaustTrails[0].children[1].sprite.motion.position;
    const Vector3 ownerBefore = flyer->exhaustTrails[0].ownerPosition;
    const float driftBefore = flyer->exhaustTrails[0].children[1].sprite.motion.linearSpeed;
    Frame(*flyer);
    const Vector3 ownerMove = flyer->exhaustTrails[0].ownerPosition - ownerBefore;
    EXPECT_GT(ownerMove.Length(), 1.0f);
    // Carried by the owner's move, plus its own fall at its own speed.
    const Vector3 puffMove = flyer->exhaustTrails[0].children[1].sprite.motion.position - puffBefore;
    // The puff's move is the owner's move plus a drop of linearSpeed × 0.02 in y, within 0.05.
    ExpectNear(puffMove, ownerMove + Vector3{0.0f, -driftBefore * kStep, 0.0f}, 0.05f);
}

TEST(Flyer, KilledItIsDeadWithNothingLeftToLieFor)
{
    FakeMonsterWorld world;
    auto flyer = FlyerAt(world, 5, 5);
    // A lying countdown already running before the kill, to show that Kill clears it.
    flyer->countdowns[Flyer::LyingDead].Start(3.0f, 0);
    flyer->Kill();
    EXPECT_TRUE(flyer->dead);
    EXPECT_EQ(flyer->countdowns[Flyer::LyingDead].value, 0.0f);
    Frame(*flyer);
    EXPECT_EQ(flyer->sequenceName, "death");
}
