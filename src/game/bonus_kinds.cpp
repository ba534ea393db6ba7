/*
 * A fixed table of bonus pick-ups keyed by model file name, lookups into it, and the per-frame
 * animation of bonuses lying on the floor and of fuel containers. Rows whose instant effect is
 * None are the timed bonuses; TimedBonuses lists them in table order. Floor bonuses spin and grow
 * to their target scale, while fuel containers bob and spin more slowly.
 */
#include <cmath>

#include "core/cycle_lift.h"
#include "game/pickups.h"

namespace kollo2 {

namespace {
constexpr float kFuelBobHeight = 30.0f;
const Vector3 kVertical{0.0f, 1.0f, 0.0f};
} // namespace

const std::vector<BonusKind>& BonusKinds()
{
    // The table is a function-local static built on the first call. Pointers that BonusKindOf
    // hands out therefore stay valid for the rest of the run.
    static const std::vector<BonusKind> kinds = {
        {"heart1.x", 150, 1.4f, InstantBonus::Life, 0, 0.0f, 0.0f},
        {"health1.x", 70, 1.4f, InstantBonus::Health, 0, 0.0f, 0.0f},
        {"bugs.x", 70, 0.35f, InstantBonus::Points, 0, 0.0f, 0.0f},
        {"clock.x", 70, 1.5f, InstantBonus::Time, 0, 0.0f, 0.0f},
        {"armour1.x", 70, 0.2f, InstantBonus::None, Armour, 10.0f, 0.05f},
        {"superspeed.x", 70, 1.4f, InstantBonus::None, Superspeed, 10.0f, 0.4f},
        {"god.x", 70, 0.4f, InstantBonus::None, God, 10.0f, 0.11f},
        {"glue.x", 70, 1.1f, InstantBonus::None, Glue, 10.0f, 0.4f},
        {"bomba+1.x", 90, 1.3f, InstantBonus::None, BombaPlus1, 20.0f, 0.4f},
        {"bomba+2.x", 90, 1.3f, InstantBonus::None, BombaPlus2, 20.0f, 0.4f},
    };
    return kinds;
}

const BonusKind* BonusKindOf(const std::string& model)
{
    // The search is linear and needs an exact name match. It returns the first matching row, or
    // null for a model not in the table.
    for (const BonusKind& kind : BonusKinds())
        if (model == kind.model)
            return &kind;
    return nullptr;
}

std::vector<KnownBonus> TimedBonuses()
{
    std::vector<KnownBonus> timed;
    // The six timed kinds come out in table order: Armour, Superspeed, God, Glue, BombaPlus1,
    // BombaPlus2.
    for (const BonusKind& kind : BonusKinds())
        if (kind.instant == InstantBonus::None)
            timed.push_back({kind.id, kind.model});
    return timed;
}

void AnimateBonus(FloorBonus& bonus, float dt)
{
    bonus.motion.RotateAbout(kVertical, 5.0f * dt);
    // Each axis grows by half its target per second and is clamped at the target, so growing from
    // 0 takes 2 s. For example, a target of 1.4 with dt 0.1 adds 0.07. An axis already at or above
    // its target is left unchanged.
    auto grow = [dt](float& scale, float target) {
        if (scale < target)
            scale = std::fmin(scale + dt * target * 0.5f, target);
    };
    grow(bonus.scale.x, bonus.targetScale.x);
    grow(bonus.scale.y, bonus.targetScale.y);
    grow(bonus.scale.z, bonus.targetScale.z);
}

void AnimateFuel(FuelContainer& container, float dt)
{
    // The countdowns tick before the bob value is read, so the height uses this frame's value.
    for (Countdown& countdown : container.countdowns)
        countdown.Tick(dt);
    container.motion.position.y =
        container.basePosition.y + CycleLift(container.countdowns[FuelContainer::Bob].value, kFuelBobHeight);
    // The container turns at a fifth of a floor bonus's rate.
    container.motion.RotateAbout(kVertical, dt);
}

} // namespace kollo2
