#pragma once
// The five kinds of effect group: how each starts and what it does per frame.
#include "render/effect_group.h"

namespace kollo2 {

// Sixteen smoking fragments thrown up from a blast that fall, leave scorch
// marks on the floor and flash where they land.
EffectGroup CreateBlastDebris(const EffectContext& context, const Vector3& position);
void UpdateBlastDebris(EffectGroup& group, float dt, const EffectContext& context);

// A monster or flyer appearing: a flickering birth effect and a 7-second wait.
EffectGroup CreateSpawnGroup(const EffectContext& context, const Vector3& position);
void UpdateSpawnGroup(EffectGroup& group, float dt);

// Sparks gathering into a pattern that turns with the group. The creator
// starts countdown 1 for as long as sparks should keep coming.
EffectGroup CreateSparkSwirl(const Vector3& position);
void UpdateSparkSwirl(EffectGroup& group, float dt, const MotionFrame& camera, const EffectContext& context);

// Flares rising and spiralling outwards round the group's vertical line.
EffectGroup CreateFlareWhirl(const Vector3& position);
void UpdateFlareWhirl(EffectGroup& group, float dt, const EffectContext& context);

// Puffs behind a flyer that follow it: every update carries them by the
// owner's move since the last one, so the owner sets ownerPosition first.
EffectGroup CreateExhaustTrail(const EffectContext& context, const Vector3& ownerPosition);
void UpdateExhaustTrail(EffectGroup& group, float dt, const EffectContext& context);

// Runs the update of the group's kind.
void UpdateEffectGroup(EffectGroup& group, float dt, const MotionFrame& camera, const EffectContext& context);

} // namespace kollo2
