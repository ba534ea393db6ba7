/*
 * Kind 3 block: one flat sprite at the block's position, made again from the kept texture on every
 * device restore.
 */
#include "actors/blocks/floor_sprite_block.h"

namespace kollo2 {

void FloorSpriteBlock::Init(const BlockDescription& description, float x, float y, float z)
{
    Reset();
    scale = description.scale;
    texture = TextureOf(description);
    Place(description, x, y, z);
    effects.push_back(FlatSprite(World(), frame.position, texture, false));
    breakable = 0;
}

// Replaces the list rather than appending to it, so restores never pile up sprites.
void FloorSpriteBlock::Rebuild() { effects = {FlatSprite(World(), frame.position, texture, true)}; }

} // namespace kollo2
