#pragma once
// The animated sprites that blocks show: four upright quads crossing at one
// point (braziers, glows) or one quad lying on the floor (pools, fire grates,
// oil). Each block copies its image sequence from its description.
#include <string>
#include <vector>

#include "actors/block_description.h"
#include "actors/blocks/block_world.h"
#include "render/sprite_effect.h"

namespace kollo2 {

struct BlockTexture {
    std::string name;      // base name of the numbered frames
    std::string extension; // "tga", "jpg"
    int frameCount = 0;
};

BlockTexture TextureOf(const BlockDescription& description);

struct SpriteLook {
    Blend sourceBlend;
    Blend destinationBlend;
    TextureOp alphaOp;
    TextureOp colorOp;
};

// Glowing over what is behind it.
inline constexpr SpriteLook AddedLook{Blend::SrcAlpha, Blend::One, TextureOp::SelectArg1, TextureOp::SelectArg1};
// Painted over what is behind it, brightened.
inline constexpr SpriteLook PaintedLook{Blend::SrcAlpha, Blend::InvSrcAlpha, TextureOp::Modulate4x,
                                        TextureOp::Modulate2x};

// Four upright sprites of 50 x 80, a quarter turn apart, crossing at the position.
std::vector<SpriteEffect> CrossingSprites(BlockWorld& world, const Vector3& position, const BlockTexture& texture,
                                          const SpriteLook& look, bool depth);
// One sprite of 35 x 35 lying flat at the position.
SpriteEffect FlatSprite(BlockWorld& world, const Vector3& position, const BlockTexture& texture, bool depth);

} // namespace kollo2
