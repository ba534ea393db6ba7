// The camera eases after the hero, above and behind it along +x; during the
// slow-motion fall it circles the hero.
#include "game/play_state.h"

namespace kollo2 {

namespace {
// The eye's offset from the hero in normal play: 540 along +x and 800 up.
const Vector3 kBehindAndAbove{540.0f, 800.0f, 0.0f};
// Half the normal offset. It is used only while circling the dying hero in slow motion.
const Vector3 kCloseBehind{270.0f, 400.0f, 0.0f};
const Vector3 kLookAhead{100.0f, 0.0f, 0.0f};
const Vector3 kVertical{0.0f, 1.0f, 0.0f};
constexpr float kEase = 5.0f;
} // namespace

void PlayState::FollowCamera(float dt)
{
    const Vector3 hero = Hero->motion.position;
    const float dying = Hero->countdowns[PlayerCharacter::Dying].value;
    const float speed = WorldSpeed;
    Vector3& eye = Camera.position;

    // While the hero lives, the eye closes 5·dt of its gap to the target point each frame. For
    // example, dt 0.02 closes 10% of the gap.
    if (dying == 0.0f) {
        eye += (hero + kBehindAndAbove - eye) * dt * kEase;
    } else {
        // When the hero is dying and the world runs slower than 1, the close offset rotates about
        // the vertical by dying/speed·2, so the eye circles as the countdown changes. Otherwise
        // the normal offset is used. Either way the eye eases at dt, five times slower than in
        // life.
        Vector3 offset = speed < 1.0f
                             ? TransformByRotation(kCloseBehind, AxisRotation(kVertical, dying / speed * 2.0f))
                             : kBehindAndAbove;
        eye += (hero + offset - eye) * dt;
    }
    // The look-ahead along +x applies only when the world speed is exactly 1.
    if (speed == 1.0f)
        CameraTarget += (hero + kLookAhead - CameraTarget) * dt * kEase;
    else
        CameraTarget += (hero - CameraTarget) * dt * kEase;

    Camera.TurnToward(Camera.secondAxis, eye + Vector3{0.0f, 10.0f, 0.0f});
    Camera.TurnToward(Camera.firstAxis, CameraTarget);
    // The third axis is turned only at full speed. All three axes are then renormalised after the
    // turns.
    if (speed == 1.0f)
        Camera.TurnToward(Camera.thirdAxis, eye + Vector3{0.0f, 0.0f, 10.0f});
    Camera.firstAxis = Normalize(Camera.firstAxis);
    Camera.secondAxis = Normalize(Camera.secondAxis);
    Camera.thirdAxis = Normalize(Camera.thirdAxis);
}

} // namespace kollo2
