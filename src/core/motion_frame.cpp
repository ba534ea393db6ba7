/*
 * Turns and moves a MotionFrame. AxisRotation builds a rotation in doubles, and ApplyRotation runs
 * all three axes through it; RotateAbout and TurnToward both end there. StepLinear and StepSpin
 * advance the two damped motions, FollowSound drags an attached sound along, and BuildRotation
 * copies the axes into the drawing matrix.
 */
#include "core/motion_frame.h"

#include <cmath>

#include "core/attached_sound.h"

namespace kollo2 {

RotationMatrix AxisRotation(const Vector3& axis, double angle)
{
    Vector3 k = Normalize(axis);
    double kx = k.x, ky = k.y, kz = k.z;
    // Rodrigues' rotation about the unit axis k; t = 1 - cos weights the part along the axis.
    double co = std::cos(angle), si = std::sin(angle), t = 1.0 - co;
    RotationMatrix r;
    r.m[0][0] = co + t * kx * kx;
    r.m[0][1] = t * kx * ky - si * kz;
    r.m[0][2] = t * kx * kz + si * ky;
    r.m[1][0] = t * kx * ky + si * kz;
    r.m[1][1] = co + t * ky * ky;
    r.m[1][2] = t * ky * kz - si * kx;
    r.m[2][0] = t * kx * kz - si * ky;
    r.m[2][1] = t * ky * kz + si * kx;
    r.m[2][2] = co + t * kz * kz;
    r.m[3][3] = 1.0;
    return r;
}

Vector3 TransformByRotation(const Vector3& v, const RotationMatrix& r)
{
    double x = v.x, y = v.y, z = v.z;
    return {static_cast<float>(x * r.m[0][0] + y * r.m[1][0] + z * r.m[2][0] + r.m[3][0]),
            static_cast<float>(x * r.m[0][1] + y * r.m[1][1] + z * r.m[2][1] + r.m[3][1]),
            static_cast<float>(x * r.m[0][2] + y * r.m[1][2] + z * r.m[2][2] + r.m[3][2])};
}

void MotionFrame::ResetAxes()
{
    firstAxis = {0.0f, 0.0f, 1.0f};
    secondAxis = {0.0f, 1.0f, 0.0f};
    thirdAxis = {1.0f, 0.0f, 0.0f};
    position = {};
    previousPosition = {};
    flightSpeed = 0.0f;
    linearDamping = linearSpeed = 0.0f;
    linearDirection = {};
    spinSpeed = spinDamping = 0.0f;
    spinAxis = {};
    attachedSound = nullptr;
}

void MotionFrame::ApplyRotation(const RotationMatrix& r)
{
    // Renormalizing after every turn keeps rounding from stretching or shrinking the axes over
    // many turns.
    firstAxis = Normalize(TransformByRotation(firstAxis, r));
    secondAxis = Normalize(TransformByRotation(secondAxis, r));
    thirdAxis = Normalize(TransformByRotation(thirdAxis, r));
}

void MotionFrame::RotateAbout(const Vector3& axis, float angle) { ApplyRotation(AxisRotation(axis, angle)); }

// vector is taken by value because callers pass one of this frame's own axes, which ApplyRotation
// overwrites; it must be unit length for acos to give the angle.
void MotionFrame::TurnToward(Vector3 vector, const Vector3& target)
{
    Vector3 d = Normalize(target - position);
    if (d == Vector3{})
        return;
    Vector3 k = Normalize(Cross(d, vector));
    double theta = std::acos(static_cast<double>(Dot(d, vector)));
    // Rounding can push the dot product just past 1 or -1, where acos gives NaN.
    if (std::isnan(theta))
        return;
    ApplyRotation(AxisRotation(k, theta));
}

void MotionFrame::SetLinearMotion(const Vector3& direction, float speed, float damping)
{
    linearDirection = Normalize(direction);
    linearSpeed = speed;
    linearDamping = damping;
}

void MotionFrame::StepLinear(float dt)
{
    if (linearSpeed < 5.0f)
        linearSpeed = 0.0f;
    position += linearDirection * linearSpeed * dt;
    // Damping removes a share per second: speed 100, dt 0.1 and damping 2 leave 80. The position
    // has already moved at the old speed.
    linearSpeed -= linearSpeed * dt * linearDamping;
}

void MotionFrame::StepSpin(float dt)
{
    // Within 0.01 either way the spin snaps to rest, so it ends instead of decaying forever.
    if (spinSpeed > -0.01f && spinSpeed < 0.01f)
        spinSpeed = 0.0f;
    if (spinSpeed == 0.0f)
        return;
    RotateAbout(spinAxis, spinSpeed * dt);
    spinSpeed -= spinSpeed * dt * spinDamping;
}

void MotionFrame::FollowSound()
{
    if (!attachedSound)
        return;
    // Sound positions are a hundredth of world units; heard is the sound's offset from the frame
    // in world units.
    Vector3 heard = attachedSound->SoundPosition() * 100.0f - position;
    // Moving a 3D buffer is not free: only follow when it is more than 10 units off.
    if (std::fabs(std::trunc(heard.x)) > 10.0f || std::fabs(std::trunc(heard.y)) > 10.0f ||
        std::fabs(std::trunc(heard.z)) > 10.0f)
        attachedSound->SetSoundPosition(position / 100.0f);
}

void MotionFrame::BuildRotation()
{
    rotation = RotationMatrix{};
    // With rows side, up and forward, v * rotation sends local x to thirdAxis, y to secondAxis and
    // z to firstAxis.
    const Vector3* rows[3] = {&thirdAxis, &secondAxis, &firstAxis};
    for (int i = 0; i < 3; ++i) {
        rotation.m[i][0] = rows[i]->x;
        rotation.m[i][1] = rows[i]->y;
        rotation.m[i][2] = rows[i]->z;
    }
    rotation.m[3][3] = 1.0;
}

} // namespace kollo2
