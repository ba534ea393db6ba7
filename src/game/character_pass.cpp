/*
 * Draws the hero, unless its return-guard blink hides it this frame, followed by every monster and
 * every flyer. Lighting and fog are switched on first. Afterwards lighting is switched off again
 * while fog is left on.
 */
#include "game/character_pass.h"

#include "actors/hero/player_character.h"

namespace kollo2 {

bool HeroBlinkedOut(const AnimatedModel& hero)
{
    // The countdown runs down from 0.2, so values from 0.2 down to 0.125 hide the hero. For
    // example, a value of 0.15 hides it and 0.1 shows it.
    return hero.countdowns[PlayerCharacter::ReturnGuard].value >= HeroHiddenFrom;
}

void DrawCharacters(const PlaySceneView& scene, Device& device, TextureCaches& textures)
{
    device.SetState(RenderState::Lighting, true);
    device.SetState(RenderState::FogEnable, true);
    if (scene.hero && !HeroBlinkedOut(*scene.hero))
        scene.hero->DrawModel(device, textures);
    for (const SceneMonster& monster : scene.monsters)
        monster.model->DrawModel(device, textures);
    for (const SceneFlyer& flyer : scene.flyers)
        flyer.model->DrawModel(device, textures);
    device.SetState(RenderState::Lighting, false);
}

} // namespace kollo2
