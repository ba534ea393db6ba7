/*
 * Kind 8 block: it keeps its description's frames so that Rebuild can remake the four crossed
 * sprites at the block's position.
 */
#include "actors/blocks/cross_sprite_block.h"

namespace kollo2 {

void CrossSpriteBlock::Init(const BlockDescription& description, float x, float y, float z)
{
    texture = TextureOf(description);
    Reset();
    Place(description, x, y, z);
    // Reset set breakable to 1; this kind is never broken.
    breakable = 0;
    effects = CrossingSprites(World(), frame.position, texture, PaintedLook, true);
}

void CrossSpriteBlock::Rebuild()
{
    Block::Rebuild();
    effects = CrossingSprites(World(), frame.position, texture, PaintedLook, false);
}

} // namespace kollo2
