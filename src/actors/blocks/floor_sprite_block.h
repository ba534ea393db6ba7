#pragma once
// Kind 3: an animated picture lying on the floor of a cell nothing may enter
// (a pool). Never broken.
#include "actors/blocks/block.h"
#include "actors/blocks/block_sprites.h"

namespace kollo2 {

class FloorSpriteBlock : public Block {
public:
    using Block::Block;
    void Init(const BlockDescription& description, float x, float y, float z) override;
    void Rebuild() override;

    BlockTexture texture;
    Vector3 scale; // the description's; the sprite keeps its own size
};

} // namespace kollo2
