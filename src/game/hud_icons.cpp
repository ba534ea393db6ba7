// The icons that stand in front of the camera: the running timed bonuses in
// a column down the right of the view, the five HUD icons in a row along the
// top, which swell for a moment when their pick-up is taken.
#include <algorithm>

#include "game/play_state.h"

namespace kollo2 {

namespace {
constexpr float kIconDistance = 20.0f;
// The column of timed bonuses: the first at 4 units up, each next 1.5 lower.
// The game runs at most six at once; the sixth takes the next place down.
constexpr float kFirstBonusHeight = 4.0f;
constexpr float kBonusSpacing = 1.5f;
constexpr float kBonusColumn = 10.0f;

constexpr float kHudHeight = 7.0f;
constexpr float kHudAcross[] = {-10.0f, -6.0f, -1.8f, 1.5f, 7.0f};
constexpr GameTimerIndex kHudPulses[] = {HeartPulse, HealthPulse, FuelPulse, BugsPulse, ClockPulse};
constexpr float kSwellPhase = 0.35f;
} // namespace

void PlayState::UpdateActiveBonuses(float dt)
{
    const Vector3 forward = Camera.firstAxis;
    const Vector3 up = Camera.secondAxis;
    const Vector3 right = Camera.thirdAxis;
    for (size_t k = 0; k < ActiveBonuses.size();) {
        ActiveBonus& bonus = ActiveBonuses[k];
        bonus.time = std::max(0.0f, bonus.time - dt);
        const float height = kFirstBonusHeight - kBonusSpacing * static_cast<float>(k);
        MotionFrame& icon = bonus.icon.motion;
        icon.position = Camera.position + forward * kIconDistance + up * height + right * kBonusColumn;
        icon.TurnToward(-icon.thirdAxis, icon.position - right);
        icon.TurnToward(icon.secondAxis, icon.position + up);
        icon.TurnToward(-icon.firstAxis, Camera.position);
        if (bonus.time <= 0.0f)
            ActiveBonuses.erase(ActiveBonuses.begin() + static_cast<long>(k));
        else
            ++k;
    }
}

void PlayState::PlaceHudIcons(float dt)
{
    const Vector3 forward = Camera.firstAxis;
    const Vector3 up = Camera.secondAxis;
    const Vector3 right = Camera.thirdAxis;
    const size_t count = std::min(HudIcons.size(), std::size(kHudAcross));
    for (size_t i = 0; i < count; ++i) {
        XMesh& mesh = HudIcons[i];
        MotionFrame& icon = mesh.motion;
        icon.position = Camera.position + forward * kIconDistance + up * kHudHeight + right * kHudAcross[i];
        icon.TurnToward(icon.thirdAxis, icon.position - right);
        icon.TurnToward(icon.secondAxis, icon.position + up);
        icon.TurnToward(icon.firstAxis, Camera.position);

        const float pulse = GameTimers[kHudPulses[i]].value;
        if (pulse > kSwellPhase)
            mesh.scale += Vector3{0.3f, 0.3f, 0.3f} * dt;
        if (pulse < kSwellPhase)
            mesh.scale -= Vector3{0.1f, 0.1f, 0.1f} * dt;
        if (pulse == 0.0f)
            mesh.scale = mesh.baseScale;
    }
}

} // namespace kollo2
