/*
 * Builds the parameter sets for the game's one-off sprite effects and lists the jpg frame
 * sequences to register in advance. Each effect starts from AdditiveSprite's additive,
 * texture-only look, then overrides the blend, extension, colour or motion fields it needs. The
 * functions only fill SpriteParams; the sprites are created and run wherever the params are
 * passed. PreloadSpriteTextures registers every name that SpritePreloadList builds into the given
 * cache.
 */
#include "render/effect_catalogue.h"

#include "core/countdown.h"

namespace kollo2 {

SpriteParams AdditiveSprite(const Vector3& at, float halfSize, const std::string& base, int frames, float duration,
                            int repeats)
{
    // Fields not set here keep SpriteParams' own defaults, so callers change only what differs. A
    // sequence runs frames × duration per repeat, e.g. 20 × 0.05 = 1 second for the blast fire.
    SpriteParams p;
    p.position = at;
    p.halfWidth = p.halfHeight = halfSize;
    p.baseName = base;
    p.extension = "jpg";
    p.sourceBlend = Blend::SrcAlpha;
    p.destinationBlend = Blend::One;
    p.alphaOp = p.colorOp = TextureOp::SelectArg1;
    p.frameCount = frames;
    p.frameDuration = duration;
    p.repeats = repeats;
    return p;
}

SpriteParams BlobShadowParams(float halfSize)
{
    SpriteParams p = AdditiveSprite({}, halfSize, "shade", 1, 1.0f, Countdown::Endless);
    p.extension = "tga";
    // Inverse source alpha turns the additive look into ordinary alpha blending, so the shade is
    // blended over what lies beneath rather than added to it.
    p.destinationBlend = Blend::InvSrcAlpha;
    // Kept with the sprite; the oriented draw leaves the operations in force.
    p.colorOp = TextureOp::Modulate2x;
    p.alphaOp = TextureOp::Modulate4x;
    p.color = {255, 255, 255, 125};
    return p;
}

SpriteParams BombSparkParams(const Vector3& at)
{
    SpriteParams p = AdditiveSprite(at, 30, "parti", 8, 0.05f, 50);
    p.color = {255, 255, 255, 55};
    p.depth = true;
    return p;
}

SpriteParams BlastFireParams(const Vector3& at)
{
    SpriteParams p = AdditiveSprite(at, 100, "blow00", 20, 0.05f, 1);
    p.color = {255, 255, 255, 55};
    return p;
}

SpriteParams BlockBurstParams(const Vector3& at)
{
    SpriteParams p = AdditiveSprite(at, 100, "ea", 10, 0.075f, 1);
    p.color = {255, 255, 255, 55};
    return p;
}

SpriteParams FlyerHitParams(const Vector3& at) { return AdditiveSprite(at, 75, "me_", 16, 0.04f, 1); }

SpriteParams FuelPickupParams(const Vector3& at) { return AdditiveSprite(at, 150, "fx1_", 9, 0.04f, 1); }

// Its ten preloaded frames played once, half a second in all.
SpriteParams BonusPickupParams(const Vector3& at) { return AdditiveSprite(at, 100, "nm1", 10, 0.05f, 1); }

SpriteParams ParticleFlareParams(const Vector3& at)
{
    SpriteParams p = AdditiveSprite(at, 40, "carflr10", 1, 1.0f, Countdown::Endless);
    p.colorOp = p.alphaOp = TextureOp::Modulate2x;
    return p;
}

SpriteParams ExhaustPuffParams(const Vector3& trailPosition)
{
    SpriteParams p = AdditiveSprite(trailPosition - Vector3{0, 20, 0}, 20, "soplo", 1, 1.0f, 1);
    p.colorRate = {0, 0, 0, 100};
    p.direction = {0, -1, 0};
    p.speed = 100;
    p.friction = 1;
    p.depth = true;
    return p;
}

SpriteParams FireBallParams(const Vector3& at)
{
    SpriteParams p = AdditiveSprite(at, 10, "fire_ball", 1, 0.05f, 100);
    p.extension = "tga";
    p.colorRate = {0, 0, 0, 100};
    p.depth = true;
    return p;
}

SpriteParams ProjectileExplosionParams(const Vector3& at) { return AdditiveSprite(at, 45, "me_", 16, 0.04f, 1); }

SpriteParams SmokePuffParams(const Vector3& at)
{
    // Thirteen frames at 0.1 s play once in 1.3 seconds.
    SpriteParams p = AdditiveSprite(at, 5, "smoka", 13, 0.1f, 1);
    p.colorRate = {0, 0, 0, 50};
    return p;
}

std::vector<std::string> SpritePreloadList()
{
    struct Sequence { const char* base; int frames; };
    // The frame counts add up to 124 and match what the catalogue's effects pass, e.g. ea 10, me_
    // 16 and blow00 20. The tga sprites and single-frame ones such as shade and soplo are not in
    // this list.
    static const Sequence sequences[] = {
        {"nm1", 10}, {"p1", 10}, {"smoka", 13}, {"born_effect", 4}, {"fx1_", 9}, {"e1_a", 8},
        {"ea", 10}, {"me_", 16}, {"parti", 8}, {"blow00", 20}, {"flare1_00", 16},
    };
    std::vector<std::string> names;
    // Names come out sequence by sequence in table order, and each sequence's frames come in the
    // order SpriteFrameNames returns them.
    for (const Sequence& s : sequences)
        for (const std::string& name : SpriteFrameNames(s.base, "jpg", s.frames))
            names.push_back(name);
    return names;
}

void PreloadSpriteTextures(Device& device, TextureCache& sprites)
{
    for (const std::string& name : SpritePreloadList())
        RegisterTexture(device, sprites, name);
}

} // namespace kollo2
