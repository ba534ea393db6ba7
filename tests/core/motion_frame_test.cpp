/*
 * Checks MotionFrame, whose three axes start as first (0,0,1), second (0,1,0) and third (1,0,0),
 * with third kept equal to second × first. The tests cover rotation about an axis and turning one
 * axis toward a point. They also cover linear and spin steps with damping and small-speed
 * cut-offs, and an attached sound that follows the frame's position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/motion_frame.h"
#include "core/attached_sound.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
void ExpectThirdIsSecondCrossFirst(const MotionFrame& f)
{
    // With the default axes, (0,1,0) × (0,0,1) = (1,0,0), the starting third axis.
    ExpectNear(f.thirdAxis, Cross(f.secondAxis, f.firstAxis), 1e-4f);
}

TEST(MotionFrame, RotationTurnsClockwiseLookingAlongTheAxis)
{
    RotationMatrix r = AxisRotation({0, 0, 1}, 0.3);
    // A positive angle about +z takes +x toward -y, so (1,0,0) turned by 0.3 lands at (cos 0.3,
    // -sin 0.3, 0).
    ExpectNear(TransformByRotation({1, 0, 0}, r), {std::cos(0.3f), -std::sin(0.3f), 0}, 1e-5f);
}

TEST(MotionFrame, RotateAboutUpTurnsForwardToMinusX)
{
    MotionFrame f;
    f.RotateAbout({0, 1, 0}, 1.57f);
    // Nearly a quarter turn about up carries the first axis from +z to about -x; the second axis
    // is the rotation axis and stays put.
    ExpectNear(f.firstAxis, {-std::sin(1.57f), 0, std::cos(1.57f)}, 1e-5f);
    ExpectNear(f.thirdAxis, {std::cos(1.57f), 0, std::sin(1.57f)}, 1e-5f);
    ExpectNear(f.secondAxis, {0, 1, 0}, 1e-5f);
}

TEST(MotionFrame, RotateAboutZeroAxisByZeroChangesNothing)
{
    MotionFrame f;
    // A zero-length axis with a zero angle leaves all three axes at their defaults.
    f.RotateAbout({0, 0, 0}, 0.0f);
    ExpectNear(f.firstAxis, {0, 0, 1}, 1e-5f);
    ExpectNear(f.secondAxis, {0, 1, 0}, 1e-5f);
    ExpectNear(f.thirdAxis, {1, 0, 0}, 1e-5f);
}

TEST(MotionFrame, TurnTowardCarriesTheVectorOntoTheTarget)
{
    MotionFrame f;
    f.position = {5, 0, 5};
    // Turning first from +z to +x about up leaves second unchanged and carries third from +x to
    // -z.
    f.TurnToward(f.firstAxis, f.position + Vector3{1, 0, 0});
    ExpectNear(f.firstAxis, {1, 0, 0}, 1e-5f);
    ExpectNear(f.secondAxis, {0, 1, 0}, 1e-5f);
    ExpectNear(f.thirdAxis, {0, 0, -1}, 1e-5f);
}

TEST(MotionFrame, TurnTowardOwnPositionChangesNothing)
{
    MotionFrame f;
    f.RotateAbout({1, 1, 0}, 0.4f);
    MotionFrame before = f;
    f.TurnToward(f.firstAxis, f.position);
    // The tolerance is 0 because a target at the frame's own position gives no direction, so the
    // axes must come back unchanged.
    ExpectNear(f.firstAxis, before.firstAxis, 0);
    ExpectNear(f.thirdAxis, before.thirdAxis, 0);
}

TEST(MotionFrame, CameraUpTurnsTowardAPointAbove)
{
    // The level start points the camera's up axis at (0, 1000, 0) from above the hero.
    MotionFrame camera;
    camera.position = {610, 800, 140};
    camera.TurnToward(camera.secondAxis, {0, 1000, 0});
    ExpectNear(camera.secondAxis, Normalize(Vector3{0, 1000, 0} - camera.position), 1e-5f);
    ExpectThirdIsSecondCrossFirst(camera);
}

TEST(MotionFrame, AxesStayOrthonormalAfterManyOperations)
{
    MotionFrame f;
    // Over 2000 mixed turns, rounding would drift the axes apart unless each operation keeps them
    // unit length and perpendicular.
    for (int i = 0; i < 2000; ++i) {
        f.RotateAbout({std::sin(i * 0.1f), 1.0f, std::cos(i * 0.37f)}, 0.05f * (i % 7));
        f.TurnToward(i % 2 ? f.firstAxis : f.secondAxis, {std::cos(i * 0.2f) * 100, 30, std::sin(i * 0.3f) * 100 + 0.01f});
    }
    EXPECT_NEAR(f.firstAxis.Length(), 1.0f, 1e-5f);
    EXPECT_NEAR(Dot(f.firstAxis, f.secondAxis), 0.0f, 1e-4f);
    ExpectThirdIsSecondCrossFirst(f);
}

struct DampingCase {
    float speed;
    float damping;
    float dt;
    float expectedSpeed;
};

TEST(MotionFrame, StepLinearCutsAndDamps)
{
    // A speed below 5 drops to zero in one step, and 5 itself keeps going with no damping. A speed
    // of 100 with damping 1 over 0.5 s ends at 50.
    const DampingCase cases[] = {
        {4.9f, 0.0f, 0.1f, 0.0f},  // below 5 stops at once
        {5.0f, 0.0f, 0.1f, 5.0f},  // 5 itself keeps going
        {100.0f, 1.0f, 0.5f, 50.0f},
    };
    for (const DampingCase& c : cases) {
        MotionFrame f;
        f.SetLinearMotion({2, 0, 0}, c.speed, c.damping);
        f.StepLinear(c.dt);
        EXPECT_FLOAT_EQ(f.linearSpeed, c.expectedSpeed) << "speed " << c.speed;
    }
    MotionFrame f;
    f.SetLinearMotion({0, 0, 3}, 100.0f, 1.0f);
    // The direction (0,0,3) counts as a unit vector: 100 × 0.5 s = 50 along z.
    f.StepLinear(0.5f);
    ExpectNear(f.position, {0, 0, 50}, 1e-5f); // moved with the speed before damping
}

TEST(MotionFrame, StepSpinCutsTinySpeedsAndTurns)
{
    MotionFrame f;
    f.spinAxis = {0, 1, 0};
    f.spinSpeed = 0.005f;
    // 0.005 is cut to zero before any turn, so the first axis stays at +z.
    f.StepSpin(0.1f);
    EXPECT_EQ(f.spinSpeed, 0.0f);
    ExpectNear(f.firstAxis, {0, 0, 1}, 1e-5f);

    f.spinSpeed = 2.0f;
    f.spinDamping = 1.0f;
    // The turn uses the speed before damping, 2 × 0.5 s = 1 radian about up, while the speed
    // halves to 1.
    f.StepSpin(0.5f);
    EXPECT_FLOAT_EQ(f.spinSpeed, 1.0f);
    ExpectNear(f.firstAxis, {-std::sin(1.0f), 0, std::cos(1.0f)}, 1e-5f);
}

// Records the last position set on it and counts the calls, so a test can tell whether FollowSound
// moved it.
class FakeSound : public AttachedSound {
public:
    Vector3 place;
    int moves = 0;
    Vector3 SoundPosition() const override { return place; }
    void SetSoundPosition(const Vector3& p) override
    {
        place = p;
        ++moves;
    }
};

TEST(MotionFrame, FollowSoundMovesOnlyWhenFarOff)
{
    struct Case {
        float offset;
        bool moves;
    };
    for (Case c : {Case{20, true}, Case{-20, true}, Case{5, false}, Case{-5, false}}) {
        MotionFrame f;
        FakeSound sound;
        f.position = {300, 0, 100};
        // The sound sits at the frame's position / 100 plus offset / 100, so 0.2 or 0.05 off in
        // sound units; only the 0.2 cases move.
        sound.place = (f.position + Vector3{c.offset, 0, 0}) / 100.0f;
        f.attachedSound = &sound;
        f.FollowSound();
        EXPECT_EQ(sound.moves, c.moves ? 1 : 0) << "offset " << c.offset;
        // A moved sound lands at (300, 0, 100) / 100.
        if (c.moves)
            ExpectNear(sound.place, {3, 0, 1}, 1e-5f);
    }
}

TEST(MotionFrame, BuildRotationMapsUnitAxesToFrameAxes)
{
    MotionFrame f;
    f.RotateAbout({1, 2, 3}, 0.7f);
    // The built rotation maps unit z to the first axis and unit y to the second.
    f.BuildRotation();
    ExpectNear(TransformByRotation({0, 0, 1}, f.rotation), f.firstAxis, 1e-5f);
    ExpectNear(TransformByRotation({0, 1, 0}, f.rotation), f.secondAxis, 1e-5f);
}
} // namespace
