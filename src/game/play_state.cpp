/*
 * Small services the play rules share: sounds that play only when the options have sound on, at
 * the normal or the soft effect volume, and effect sprites and contexts built on the host's device
 * and sprite textures. FreeLevelObjects tears the level down and ends with DropEffectsInFlight,
 * which empties every effect, projectile and birth list.
 */
#include "game/play_state.h"

#include "audio/sound_bank.h"
#include "render/texture_cache.h"

namespace kollo2 {

PlayState::PlayState(PlayHost& host) : host_(host) {}

PlayState::~PlayState() = default;

void PlayState::PlayEffect(const std::string& name)
{
    if (host_.Options().soundOn != 0)
        host_.Sounds().PlaySound(name, static_cast<float>(NormalEffectVolume(host_.ActiveSoundVolume())));
}

void PlayState::PlaySoftEffect(const std::string& name)
{
    if (host_.Options().soundOn != 0)
        host_.Sounds().PlaySound(name, static_cast<float>(SoftEffectVolume(host_.ActiveSoundVolume())));
}

// Hero must exist: it is not checked for null.
void PlayState::HurtHero(int points) { Hero->Hurt(points); }

EffectContext PlayState::Effects()
{
    return EffectContext{host_.GetDevice(), host_.Textures().sprite, GameTimers[EffectTick], EffectList, DecalList};
}

SpriteEffect PlayState::MakeSprite(const SpriteParams& params)
{
    return CreateSprite(host_.GetDevice(), host_.Textures().sprite, params);
}

void PlayState::DropEffectsInFlight()
{
    EffectList.clear();
    DecalList.clear();
    SmokeList.clear();
    DebrisGroups.clear();
    GunProjectiles.clear();
    FlyerProjectiles.clear();
    MonsterBirths.clear();
    FlyerBirths.clear();
}

void PlayState::FreeLevelObjects()
{
    Hero.reset();
    RunningHero.reset();
    for (auto& block : Blocks) {
        // Each block empties its lists and destroys its models before Blocks.clear destroys the
        // block.
        block->ClearLists();
        block->DestroyModels();
    }
    Blocks.clear();
    BlockReach.clear();
    Monsters.clear();
    Flyers.clear();
    Bombs.clear();
    FuelContainers.clear();
    FloorBonuses.clear();
    HudIcons.clear();
    FloorList.clear();
    ShadowSprites.clear();
    DropEffectsInFlight();
}

} // namespace kollo2
