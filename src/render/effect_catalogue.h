#pragma once
// The game's ready-made sprite effects and the frames preloaded for them.
#include <string>
#include <vector>

#include "platform/device.h"
#include "render/sprite_effect.h"
#include "render/texture_cache.h"

namespace kollo2 {

// "add": source alpha over one; both operations select the texture.
SpriteParams AdditiveSprite(const Vector3& at, float halfSize, const std::string& base, int frames, float duration,
                            int repeats);

SpriteParams BlobShadowParams(float halfSize); // 50 large, 40 small; never dies
SpriteParams BombSparkParams(const Vector3& at);
SpriteParams BlastFireParams(const Vector3& at);
SpriteParams BlockBurstParams(const Vector3& at);
SpriteParams FlyerHitParams(const Vector3& at);
SpriteParams FuelPickupParams(const Vector3& at);
SpriteParams BonusPickupParams(const Vector3& at);
SpriteParams ParticleFlareParams(const Vector3& at);
// 20 units below the trail's position, falling and fading.
SpriteParams ExhaustPuffParams(const Vector3& trailPosition);
constexpr float ExhaustPuffShrinkRate = -50.0f;
// The fire ball of a gun or a flyer, fading as it flies; its flight is the
// holder's, along the sprite's first axis.
SpriteParams FireBallParams(const Vector3& at);
// Where a fire ball hits a block or lands.
SpriteParams ProjectileExplosionParams(const Vector3& at);
// Behind a flyer's fire ball once it is fast; fading while it grows.
SpriteParams SmokePuffParams(const Vector3& at);
constexpr float SmokePuffGrowthRate = 10.0f;

// The 124 effect frames, in the order they are registered.
std::vector<std::string> SpritePreloadList();
void PreloadSpriteTextures(Device& device, TextureCache& sprites);

} // namespace kollo2
