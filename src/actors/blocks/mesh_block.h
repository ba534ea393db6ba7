#pragma once
// Kind 0: a wall piece, crate or pillar: one static mesh.
#include "actors/blocks/block.h"

namespace kollo2 {

class MeshBlock : public Block {
public:
    using Block::Block;
    void Init(const BlockDescription& description, float x, float y, float z) override;
};

} // namespace kollo2
