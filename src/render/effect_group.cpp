/*
 * Runs the per-frame work that every effect group shares: ticking its ten countdowns, pruning and
 * advancing its child sprites, and drawing them facing the camera.
 */
#include "render/effect_group.h"

#include <algorithm>

namespace kollo2 {

void AddChild(EffectGroup& group, const EffectContext& context, const SpriteParams& params, const Vector3& anchor)
{
    group.children.push_back({CreateSprite(context.device, context.sprites, params), anchor});
}

void UpdateGroup(EffectGroup& group, float dt)
{
    for (Countdown& countdown : group.countdowns)
        countdown.Tick(dt);
    // Children are pruned before the update, so one that dies during this update is still drawn
    // once and is removed on the next.
    std::erase_if(group.children, [](const GroupChild& child) { return !child.sprite.alive; });
    for (GroupChild& child : group.children)
        UpdateSprite(child.sprite, dt);
    if (group.children.empty())
        group.alive = false;
}

void DrawGroup(const EffectGroup& group, const MotionFrame& camera, Device& device, const TextureCache& sprites,
               std::string& lastTextureName)
{
    // An inactive group is only hidden here; UpdateGroup still runs for it.
    if (!group.active)
        return;
    for (const GroupChild& child : group.children)
        DrawSpriteFacing(child.sprite, camera, device, sprites, lastTextureName);
}

void ClearGroup(EffectGroup& group) { group.children.clear(); }

} // namespace kollo2
