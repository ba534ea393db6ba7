#pragma once
// Kind 8: a crossed animated sprite standing in a cell the hero walks
// through (a magic glow). No mesh; never broken.
#include "actors/blocks/block.h"
#include "actors/blocks/block_sprites.h"

namespace kollo2 {

class CrossSpriteBlock : public Block {
public:
    using Block::Block;
    void Init(const BlockDescription& description, float x, float y, float z) override;
    void Rebuild() override;

    BlockTexture texture;
};

} // namespace kollo2
