/*
 * Builds the looping animated sprites that blocks use. TextureOf copies a description's frame set,
 * and LoopingSprite fills in the shared parameters. The two public makers then turn the created
 * sprites into either four crossed uprights or one flat quad.
 */
#include "actors/blocks/block_sprites.h"

#include "actors/blocks/block.h"
#include "render/texture_cache.h"

namespace kollo2 {

BlockTexture TextureOf(const BlockDescription& description)
{
    return {description.textureName, description.textureExt, description.textureCount};
}

namespace {
SpriteParams LoopingSprite(const Vector3& position, float halfWidth, float halfHeight, const BlockTexture& texture,
                           const SpriteLook& look, float alpha, bool depth)
{
    SpriteParams p;
    p.position = position;
    p.halfWidth = halfWidth;
    p.halfHeight = halfHeight;
    p.baseName = texture.name;
    p.extension = texture.extension;
    p.sourceBlend = look.sourceBlend;
    p.destinationBlend = look.destinationBlend;
    p.alphaOp = look.alphaOp;
    p.colorOp = look.colorOp;
    // White, so the frames show their own colours; only alpha changes from caller to caller.
    p.color = {255.0f, 255.0f, 255.0f, alpha};
    p.frameCount = texture.frameCount;
    // 0.05 s per frame plays 20 frames a second, repeated endlessly.
    p.frameDuration = 0.05f;
    p.repeats = Countdown::Endless;
    p.depth = depth;
    return p;
}

SpriteEffect Create(BlockWorld& world, const SpriteParams& params)
{
    return CreateSprite(world.GetDevice(), world.Textures().sprite, params);
}
} // namespace

std::vector<SpriteEffect> CrossingSprites(BlockWorld& world, const Vector3& position, const BlockTexture& texture,
                                          const SpriteLook& look, bool depth)
{
    // Alpha 125 out of 255 makes the crossed quads about half see-through.
    const SpriteParams params = LoopingSprite(position, 50.0f, 80.0f, texture, look, 125.0f, depth);
    std::vector<SpriteEffect> sprites;
    for (float angle : {1.57f, 3.14f, 4.71f, 6.28f}) {
        SpriteEffect& sprite = sprites.emplace_back(Create(world, params));
        MotionFrame& m = sprite.motion;
        // The up axis goes to +y first, then the facing goes toward the diagonal (100, 0, 100), so
        // each quad stands upright before its turn about y.
        m.TurnToward(m.secondAxis, m.position + Vector3{0.0f, 100.0f, 0.0f});
        m.TurnToward(m.firstAxis, m.position + Vector3{100.0f, 0.0f, 100.0f});
        // Angles 1.57 to 6.28 are one to four quarter turns, so the four quads end 90 degrees
        // apart.
        m.RotateAbout({0.0f, 1.0f, 0.0f}, angle);
    }
    return sprites;
}

SpriteEffect FlatSprite(BlockWorld& world, const Vector3& position, const BlockTexture& texture, bool depth)
{
    // Alpha 2555: drawn before any update it shows its low eight bits (251);
    // the first update clamps it to 255.
    SpriteEffect sprite = Create(world, LoopingSprite(position, 35.0f, 35.0f, texture, PaintedLook, 2555.0f, depth));
    // Pointing the facing axis straight up lays the quad on the floor.
    sprite.motion.TurnToward(sprite.motion.firstAxis, sprite.motion.position + Vector3{0.0f, 1.0f, 0.0f});
    return sprite;
}

} // namespace kollo2
