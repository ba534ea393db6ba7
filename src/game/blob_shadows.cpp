/*
 * Places and draws the shared shadow sprites. LayShadowAt moves a sprite and turns it to lie flat.
 * DrawBlobShadows reuses one large and one small sprite, drawing each right after placing it,
 * before moving it to the next object.
 */
#include "game/blob_shadows.h"

namespace kollo2 {

void LayShadowAt(SpriteEffect& shadow, const Vector3& at)
{
    MotionFrame& m = shadow.motion;
    m.position = at;
    const Vector3 up = at + Vector3{0.0f, 100.0f, 0.0f};
    // Pointing the forward axis straight up lays the sprite flat; the side axis is then turned
    // toward +x.
    m.TurnToward(m.firstAxis, up);
    m.TurnToward(m.thirdAxis, at + Vector3{100.0f, 0.0f, 0.0f});
    m.TurnToward(m.firstAxis, up); // settles what the side turn moved
}

void DrawBlobShadows(const PlaySceneView& scene, Device& device, TextureCaches& textures)
{
    auto draw = [&](SpriteEffect& shadow, const Vector3& at) {
        LayShadowAt(shadow, at);
        DrawSpriteOriented(shadow, device, textures.sprite, textures.lastTextureName);
    };
    auto onFloor = [](const Vector3& p) { return Vector3{p.x, FloorShadowHeight, p.z}; };

    SpriteEffect& large = *scene.largeShadow;
    if (scene.hero)
        draw(large, scene.hero->motion.position - Vector3{0.0f, HeroShadowDrop, 0.0f});
    for (const SceneMonster& monster : scene.monsters)
        if (!monster.dying && monster.model->visible)
            draw(large, onFloor(monster.model->motion.position));
    for (const SceneFlyer& flyer : scene.flyers)
        draw(large, onFloor(flyer.model->motion.position));
    for (const XMesh* container : scene.fuelContainers)
        draw(*scene.smallShadow, onFloor(container->motion.position));
}

} // namespace kollo2
