// The icons in front of the camera: timed bonuses down the right of the
// view, the five HUD icons along the top.
#include <gtest/gtest.h>

#include "support/play_game.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// Where a point lies in the camera's own axes.
Vector3 InView(const MotionFrame& camera, const Vector3& point)
{
    // The offset from the camera is measured along its axes, so x is the part along thirdAxis, y
    // along secondAxis and z along firstAxis, which the level-start test shows pointing at the
    // target; an expected {10, h, 20} means 10 to the side, h up and 20 ahead.
    const Vector3 d = point - camera.position;
    return {Dot(d, camera.thirdAxis), Dot(d, camera.secondAxis), Dot(d, camera.firstAxis)};
}

class HudIconTest : public testing::Test {
protected:
    // Level 2 is used for every test here, so icon positions are measured against the camera it
    // sets up.
    void SetUp() override { run.StartLevel(2); }
    PlayState& play() { return run.play(); }
    PlayGame run;
};

TEST_F(HudIconTest, TimedBonusIconsStandInAColumnAndTheSixthBelowTheFifth)
{
    // Six bonuses share one mesh. The last argument is the duration: in the next test, a bonus
    // given 0.1 is gone after 0.12 s.
    for (int id = 1; id <= 6; ++id)
        play().AddActiveBonus(id, "god.x", 0.4f, 10.0f);
    run.Frame();
    const MotionFrame& camera = play().Camera;
    // The slots step down by 1.5 from 4. The sixth, at -3.5, continues the column below the fifth.
    const float heights[] = {4.0f, 2.5f, 1.0f, -0.5f, -2.0f, -3.5f};
    ASSERT_EQ(play().ActiveBonuses.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        const MotionFrame& icon = play().ActiveBonuses[k].icon.motion;
        ExpectNear(InView(camera, icon.position), {10.0f, heights[k], 20.0f});
        // Its back to the camera (the last turn), its side roughly along the view's right.
        ExpectNear(-icon.firstAxis, Normalize(camera.position - icon.position));
        EXPECT_GT(Dot(icon.thirdAxis, camera.thirdAxis), 0.8f);
    }
}

TEST_F(HudIconTest, TimedBonusesEndAndLeaveTheColumnWhenTheirTimeIsUp)
{
    play().AddActiveBonus(Glue, "glue.x", 0.4f, 0.1f);
    play().AddActiveBonus(God, "god.x", 0.11f, 10.0f);
    // After 0.12 s the 0.1 s Glue bonus has ended. God is the only one left and moves up into the
    // top slot at height 4.
    run.Run(0.12f);
    ASSERT_EQ(play().ActiveBonuses.size(), 1u);
    EXPECT_EQ(play().ActiveBonuses[0].id, God);
    EXPECT_NEAR(InView(play().Camera, play().ActiveBonuses[0].icon.motion.position).y, 4.0f, 1e-3f);
}

TEST_F(HudIconTest, HudIconsRunAlongTheTopAndSwellWhenTheirPickUpIsTaken)
{
    run.Frame();
    const MotionFrame& camera = play().Camera;
    // The five HUD icons sit at uneven spacings across one row, 7 up and 20 ahead.
    const float across[] = {-10.0f, -6.0f, -1.8f, 1.5f, 7.0f};
    for (size_t i = 0; i < 5; ++i) {
        const MotionFrame& icon = play().HudIcons[i].motion;
        ExpectNear(InView(camera, icon.position), {across[i], 7.0f, 20.0f});
        // HUD icons face the other way from bonus icons: firstAxis points toward the camera and
        // thirdAxis against the view's.
        ExpectNear(icon.firstAxis, Normalize(camera.position - icon.position));
        EXPECT_LT(Dot(icon.thirdAxis, camera.thirdAxis), -0.8f);
    }

    XMesh& heart = play().HudIcons[0];
    const float base = heart.baseScale.x;
    // A heart is put on the hero's own cell, so it is picked up in the coming frames and only the
    // first icon reacts.
    play().PlaceBonusOnCell("heart1.x", run.hero().row, run.hero().col);
    run.Run(0.15f);
    // The icon swells by 0.3 per second: after 0.15 s, base + 0.045, give or take a frame step.
    EXPECT_NEAR(heart.scale.x, base + 0.3f * 0.15f, 0.006f);
    EXPECT_EQ(play().HudIcons[1].scale.x, play().HudIcons[1].baseScale.x);
    run.Run(0.2f);
    // By 0.35 s it is shrinking again, and by 0.55 s it is back to exactly its base scale.
    EXPECT_LT(heart.scale.x, base + 0.3f * 0.15f - 0.01f);
    run.Run(0.2f);
    EXPECT_EQ(heart.scale.x, base);
}
} // namespace
