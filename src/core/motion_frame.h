#pragma once
// Position, orientation and two simple damped motions (a glide and a spin) of
// every object that moves or turns: characters, meshes, sprites, blocks and
// the camera. All turning goes through RotateAbout and TurnToward, computed in
// doubles so that the axes stay orthonormal over a long game.
#include "core/vector3.h"

namespace kollo2 {

class AttachedSound;

struct RotationMatrix {
    double m[4][4] = {};
};

class MotionFrame {
public:
    Vector3 firstAxis{0.0f, 0.0f, 1.0f};  // forward: camera view direction, character facing
    Vector3 secondAxis{0.0f, 1.0f, 0.0f}; // up
    Vector3 thirdAxis{1.0f, 0.0f, 0.0f};  // side: always second x first
    Vector3 position;
    Vector3 previousPosition;
    float flightSpeed = 0.0f; // projectiles only: moved by the play update
    float linearDamping = 0.0f;
    float linearSpeed = 0.0f;
    Vector3 linearDirection;
    float spinSpeed = 0.0f;
    float spinDamping = 0.0f;
    Vector3 spinAxis;
    RotationMatrix rotation;
    AttachedSound* attachedSound = nullptr; // owned by the sound system

    void ResetAxes();
    void RotateAbout(const Vector3& axis, float angle);
    void TurnToward(Vector3 vector, const Vector3& target);
    void SetLinearMotion(const Vector3& direction, float speed, float damping);
    void StepLinear(float dt);
    void StepSpin(float dt);
    void FollowSound();
    void BuildRotation();

private:
    void ApplyRotation(const RotationMatrix& r);
};

// The rotation by angle about axis, turning clockwise when looking along the axis.
RotationMatrix AxisRotation(const Vector3& axis, double angle);
Vector3 TransformByRotation(const Vector3& v, const RotationMatrix& r);

} // namespace kollo2
