// Fuel containers and bonuses in the running game, on the fixture arena
// (map2: the start at (10, 10), containers at (25, 25) and (25, 3)).
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/play_game.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// Each test gets a freshly started level 2 from SetUp. The helpers drop a bonus under the hero and
// take it in one frame (Take), read an active bonus's remaining time (TimeOf) and check a sound
// (Started).
class PickupTest : public testing::Test {
protected:
    void SetUp() override { run.StartLevel(2); }

    PlayState& play() { return run.play(); }
    PlayerCharacter& hero() { return run.hero(); }

    // A bonus laid where the hero stands: the next frame takes it.
    void Take(const std::string& model)
    {
        // The bonus goes on the hero's own cell, so the single frame below picks it up. An ASSERT
        // in this void helper only leaves the helper; the failure is still recorded against the
        // test.
        ASSERT_TRUE(play().PlaceBonusOnCell(model, hero().row, hero().col));
        run.Frame();
        // An empty floor list shows the bonus was taken, not merely placed and left lying.
        ASSERT_TRUE(play().FloorBonuses.empty()) << model;
    }
    float TimeOf(int id)
    {
        // A missing record reads as 0, so an expired or never-taken bonus reports zero time.
        int index = play().ActiveBonusIndex(id);
        return index == NoActiveBonus ? 0.0f : play().ActiveBonuses[static_cast<size_t>(index)].time;
    }
    // Only buffer 0 of the named sound is checked.
    bool Started(const std::string& sound) { return run.game.sounds.IsBufferPlaying(sound, 0); }

    PlayGame run;
};

TEST_F(PickupTest, EachBonusGivesWhatItsKindGives)
{
    // Take runs one frame after the clock adds its 30 s, and TimeLeft counts down in that frame.
    // So the clock case expects 100 + 30 - dt.
    const float dt = PlayGame::FrameStep;
    struct Case {
        const char* model;
        std::function<void(PlayState&, PlayerCharacter&)> check;
    };
    const Case cases[] = {
        {"heart1.x", [](PlayState& p, PlayerCharacter&) {
             // Lives is reset to 5 before each case, so 6 means the heart gave exactly one life.
             EXPECT_EQ(p.Lives, 6);
             EXPECT_TRUE(p.GameTimers[HeartPulse].Running());
         }},
        {"health1.x", [](PlayState& p, PlayerCharacter& h) {
             EXPECT_EQ(h.health, 100); // 80 + 50, cut back to 100
             EXPECT_TRUE(p.GameTimers[HealthPulse].Running());
         }},
        {"bugs.x", [](PlayState& p, PlayerCharacter&) {
             // Score starts each case at 0, so 500 is the whole worth of one bugs bonus.
             EXPECT_EQ(p.Score, 500.0f);
             EXPECT_TRUE(p.GameTimers[BugsPulse].Running());
         }},
        {"clock.x", [dt](PlayState& p, PlayerCharacter&) {
             EXPECT_NEAR(p.TimeLeft, 100.0f + 30.0f - dt, 1e-3f);
             EXPECT_TRUE(p.GameTimers[ClockPulse].Running());
         }},
        {"armour1.x", [](PlayState& p, PlayerCharacter&) { EXPECT_TRUE(p.BonusActive(Armour)); }},
        {"superspeed.x", [](PlayState& p, PlayerCharacter&) { EXPECT_TRUE(p.BonusActive(Superspeed)); }},
        {"god.x", [](PlayState& p, PlayerCharacter&) { EXPECT_TRUE(p.BonusActive(God)); }},
        {"glue.x", [](PlayState& p, PlayerCharacter&) { EXPECT_TRUE(p.BonusActive(Glue)); }},
        {"bomba+1.x", [](PlayState& p, PlayerCharacter&) { EXPECT_TRUE(p.BonusActive(BombaPlus1)); }},
        {"bomba+2.x", [](PlayState& p, PlayerCharacter&) { EXPECT_TRUE(p.BonusActive(BombaPlus2)); }},
    };
    // Every case resets lives, score, time, active bonuses, effects, sounds and health, so nothing
    // from one kind leaks into the next kind's checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        play().Lives = 5;
        play().Score = 0.0f;
        play().TimeLeft = 100.0f;
        play().ActiveBonuses.clear();
        play().EffectList.clear();
        // Sounds are stopped first so that Started sees only this pick-up's sound.
        run.game.sounds.StopAllSounds();
        hero().health = 80;
        Take(c.model);
        c.check(play(), hero());
        // A kind with id 0 acts at once and must leave no active record. The timed kinds are
        // checked through BonusActive instead.
        if (BonusKindOf(c.model)->id == 0) {
            EXPECT_TRUE(play().ActiveBonuses.empty());
        }
        EXPECT_TRUE(Started("take_bonus.wav"));
        // EffectList was cleared before the take, so exactly one effect means one per pick-up.
        ASSERT_EQ(play().EffectList.size(), 1u);
        EXPECT_EQ(play().EffectList.back().frameNames.front(), "nm10.jpg");
    }
}

TEST_F(PickupTest, TimedBonusesRunTheirTimeAndATakenAgainAddsTenSeconds)
{
    Take("superspeed.x");
    // The 10 s are already reduced by the frame of the take, hence the 0.02 tolerance.
    EXPECT_NEAR(TimeOf(Superspeed), 10.0f, 0.02f);
    EXPECT_NEAR(play().ActiveBonuses[0].icon.scale.x, 0.04f, 1e-6f);
    Take("god.x");
    run.Run(7.0f);
    EXPECT_NEAR(TimeOf(God), 3.0f, 0.05f);
    // Taking a running kind again adds 10 s to its record, so about 3 + 10 = 13.
    Take("god.x");
    EXPECT_NEAR(TimeOf(God), 13.0f, 0.05f);
    EXPECT_EQ(play().ActiveBonuses.size(), 2u); // one record per kind
    // Superspeed has now run for 10 s plus a few frames and is gone, while God still has about 10
    // s left.
    run.Run(3.0f);
    EXPECT_FALSE(play().BonusActive(Superspeed));
    EXPECT_TRUE(play().BonusActive(God));
}

TEST_F(PickupTest, ALaterBombaPlusOneWaitsUnderTheRunningBombaPlusTwo)
{
    // A fixed 0.05 s step makes the moment the range drops fall between the checks at 14.8 s and
    // 15.2 s after the second take.
    const float step = 0.05f;
    Take("bomba+2.x");
    run.Run(5.0f, step);
    Take("bomba+1.x");
    // The range is 4 while the bomba+2 runs, 3 once only the bomba+1 is left, and 2 once neither
    // is active.
    EXPECT_EQ(play().BlastRange(), 4);
    run.Run(14.8f, step);
    EXPECT_EQ(play().BlastRange(), 4);
    run.Run(0.4f, step);
    EXPECT_EQ(play().BlastRange(), 3); // what is left of the first
    run.Run(5.0f, step);
    EXPECT_EQ(play().BlastRange(), 2);
}

TEST_F(PickupTest, SuperspeedRunsTheHeroHalfAgainAsFast)
{
    hero().PutOnCell(15, 15);
    Take("superspeed.x");
    const float z = hero().motion.position.z;
    run.Hold(Vk::Right);
    run.Frame();
    // The test takes 260 units a second as the hero's base speed, so one frame of Right moves z by
    // 260 × 1.5 × FrameStep.
    EXPECT_NEAR(hero().motion.position.z - z, 260.0f * 1.5f * PlayGame::FrameStep, 1e-3f);
}

TEST_F(PickupTest, TakingAContainerScoresAndTheLastOneStartsTheLevelCompletePause)
{
    // Standing on the container at (25, 25) takes it in one frame, leaving only the container at
    // (25, 3).
    hero().PutOnCell(25, 25);
    run.Frame();
    EXPECT_EQ(play().FuelContainers.size(), 1u);
    EXPECT_EQ(play().Score, 50.0f);
    EXPECT_TRUE(play().GameTimers[FuelPulse].Running());
    EXPECT_TRUE(Started("take_crystal.wav"));
    EXPECT_EQ(play().EffectList.back().frameNames.front(), "fx1_0.jpg");
    EXPECT_FALSE(play().LevelCompleteFlag);

    // Within 25 units, not at 25.
    hero().PutOnCell(25, 3);
    // The offset is along z only, so the reach check is strictly less than 25: at 25 the container
    // stays, and at 24 it is taken.
    hero().motion.position.z += 25.0f;
    run.Frame();
    EXPECT_EQ(play().FuelContainers.size(), 1u);
    hero().motion.position.z -= 1.0f;
    run.Frame();
    EXPECT_TRUE(play().FuelContainers.empty());
    // Taking the last container sets the flag and a 4 s level-complete delay.
    EXPECT_TRUE(play().LevelCompleteFlag);
    EXPECT_EQ(play().GameTimers[LevelCompleteDelay].period, 4.0f);
}

TEST_F(PickupTest, BonusesGrowSpinningAndContainersBob)
{
    // A bonus with a target size of 1.4 starts at a tenth of it, 0.14, on the cell the test
    // expects for x 700, z 980.
    play().PlaceBonus("heart1.x", 1.4f, 700.0f, 0.0f, 980.0f);
    FloorBonus& bonus = play().FloorBonuses.back();
    EXPECT_EQ(bonus.row, 10);
    EXPECT_EQ(bonus.col, 14);
    EXPECT_NEAR(bonus.scale.x, 0.14f, 1e-6f);
    AnimateBonus(bonus, 1.0f);
    // Growth is 0.7 per second, so full size is reached at (1.4 - 0.14) / 0.7 = 1.8 s. The second
    // tick is clamped there.
    EXPECT_NEAR(bonus.scale.y, 0.14f + 0.7f, 1e-5f);
    EXPECT_NEAR(bonus.motion.firstAxis.x, -std::sin(5.0f), 1e-4f); // 5 radians a second
    AnimateBonus(bonus, 1.0f);
    EXPECT_FLOAT_EQ(bonus.scale.z, 1.4f); // full size after 1.8 s, and no more

    FuelContainer& container = play().FuelContainers.front();
    struct Bob {
        float value; // of the bobbing countdown after the tick
        float lift;
    };
    // The five samples fit a lift of 15 on the half seconds and 0 on the whole second, with 7.5 at
    // the quarters.
    for (Bob b : {Bob{1.75f, 7.5f}, Bob{1.5f, 15.0f}, Bob{1.0f, 0.0f}, Bob{0.5f, 15.0f}, Bob{0.25f, 7.5f}}) {
        // The countdown is set 0.01 above each sample, so the 0.01 tick lands exactly on it.
        container.countdowns[FuelContainer::Bob].value = b.value + 0.01f;
        AnimateFuel(container, 0.01f);
        EXPECT_NEAR(container.motion.position.y, -20.0f + b.lift, 1e-3f) << b.value;
    }
}

TEST_F(PickupTest, BonusesAppearOnlyOnInnerCellsThatHoldNoWallAndNoBonus)
{
    // Free border, walls on every third cell, other blocks on some.
    for (int i = 0; i < GridSize; ++i)
        for (int j = 0; j < GridSize; ++j)
            play().LevelGrid[i][j] = (i + j) % 3 == 0 ? 1 : ((i * j) % 7 == 0 ? 2 : 0);
    // There are 20000 placement attempts on the patterned grid. More than 40 must succeed, so the
    // cell rules are really exercised.
    for (int tick = 0; tick < 20000; ++tick)
        play().PlaceRandomBonus();
    ASSERT_GT(play().FloorBonuses.size(), 40u);
    std::set<std::pair<int, int>> cells;
    bool onABlock = false;
    for (const FloorBonus& bonus : play().FloorBonuses) {
        // Only rows and columns 1 to 28 may hold a bonus; the border cells never do.
        EXPECT_GE(bonus.row, 1);
        EXPECT_LE(bonus.row, 28);
        EXPECT_GE(bonus.col, 1);
        EXPECT_LE(bonus.col, 28);
        // Walls (value 1) never hold a bonus. Other blocks (value 2) may, as the last check
        // requires.
        EXPECT_NE(play().LevelGrid[bonus.row][bonus.col], 1);
        // insert returns false for a cell already seen, which catches a duplicate.
        EXPECT_TRUE(cells.insert({bonus.row, bonus.col}).second) << "two bonuses on one cell";
        onABlock |= play().LevelGrid[bonus.row][bonus.col] == 2;
        const BonusKind* kind = BonusKindOf(bonus.name);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(bonus.targetScale.x, kind->size);
        EXPECT_EQ(bonus.motion.position, CellCentre(bonus.row, bonus.col));
    }
    EXPECT_TRUE(onABlock); // allowed, and hidden until the block is gone
}
} // namespace
