#pragma once
// Kind 1: a mesh with a crossed animated sprite above it (a burning brazier).
// Breakable when its description says so. Its sprites appear with the first
// device restore.
#include "actors/blocks/block.h"
#include "actors/blocks/block_sprites.h"

namespace kollo2 {

class MeshSpriteBlock : public Block {
public:
    using Block::Block;
    void Init(const BlockDescription& description, float x, float y, float z) override;
    void Reset() override;
    void Rebuild() override;

    BlockTexture texture; // the mesh carries the description's scale
};

} // namespace kollo2
