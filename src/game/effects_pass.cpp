/*
 * Draws every effect in a fixed order, with each sprite turned to face the camera. Depth testing
 * is left as the caller set it until the smoke. Debris flares reuse a single sprite that is moved
 * onto each particle. The smoke is sorted in place and drawn last with depth test and depth write
 * on, and both are switched off afterwards.
 */
#include "game/effects_pass.h"

#include <algorithm>
#include <string_view>

#include "render/effect_catalogue.h"

namespace kollo2 {

namespace {
// Only this flyer shows flames at its nozzles.
constexpr std::string_view kJetFlyerModel = "flyer2.mdl";

// Squared distance gives the same order as true distance without a square root.
float DistanceSquared(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return Dot(d, d);
}

// One temporary flare moved onto each fragment in turn: it lives for this
// pass only, like a fresh one per fragment would.
void DrawDebrisFlares(const PlaySceneView& scene, Device& device, TextureCaches& textures)
{
    // No flare sprite is created in a frame without debris particles.
    bool anyParticle = std::any_of(scene.debris.begin(), scene.debris.end(),
                                   [](const EffectGroup& g) { return !g.particles.empty(); });
    if (!anyParticle)
        return;
    // The flare is created once, at the origin, and is only ever moved after that.
    SpriteEffect flare = CreateSprite(device, textures.sprite, ParticleFlareParams({}));
    for (const EffectGroup& group : scene.debris)
        for (const GroupParticle& particle : group.particles) {
            flare.motion.position = particle.motion.position;
            DrawSpriteFacing(flare, *scene.camera, device, textures.sprite, textures.lastTextureName);
        }
}
} // namespace

void SortFarthestFirst(std::span<SpriteEffect> effects, const Vector3& eye)
{
    // Larger squared distance sorts first. For example, puffs at distances 10, 30 and 20 are drawn
    // in the order 30, 20, 10. stable_sort keeps ties in their original order.
    std::stable_sort(effects.begin(), effects.end(), [&](const SpriteEffect& a, const SpriteEffect& b) {
        return DistanceSquared(a.motion.position, eye) > DistanceSquared(b.motion.position, eye);
    });
}

void DrawEffects(const PlaySceneView& scene, Device& device, TextureCaches& textures)
{
    const MotionFrame& camera = *scene.camera;
    auto facing = [&](const SpriteEffect& effect) {
        DrawSpriteFacing(effect, camera, device, textures.sprite, textures.lastTextureName);
    };
    auto group = [&](const EffectGroup& g) { DrawGroup(g, camera, device, textures.sprite, textures.lastTextureName); };

    for (const std::unique_ptr<Block>& block : scene.blocks)
        block->DrawEffects(device);
    // Single effects come first, then gun projectiles, then flyer projectiles.
    for (std::span<const SpriteEffect> list : {scene.effects, scene.gunProjectiles, scene.flyerProjectiles})
        std::for_each(list.begin(), list.end(), facing);
    for (std::span<const EffectGroup> list : {scene.debris, scene.monsterBirths, scene.flyerBirths})
        std::for_each(list.begin(), list.end(), group);
    // Only flyers whose model name matches exactly get their exhaust trails drawn, and null trail
    // entries are skipped.
    for (const SceneFlyer& flyer : scene.flyers)
        if (flyer.model->modelName == kJetFlyerModel)
            for (const EffectGroup* trail : flyer.exhaustTrails)
                if (trail)
                    group(*trail);
    DrawDebrisFlares(scene, device, textures);
    for (const SceneBomb& bomb : scene.bombs)
        if (bomb.spark)
            facing(*bomb.spark);

    // This reorders the scene's own smoke list, not a copy of it.
    SortFarthestFirst(scene.smoke, camera.position);
    // Depth is used only while drawing the smoke and is switched off after it, so this pass leaves
    // depth test and depth write off.
    device.SetState(RenderState::ZWriteEnable, true);
    device.SetState(RenderState::ZEnable, true);
    std::for_each(scene.smoke.begin(), scene.smoke.end(), facing);
    device.SetState(RenderState::ZWriteEnable, false);
    device.SetState(RenderState::ZEnable, false);
}

} // namespace kollo2
