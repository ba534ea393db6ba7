#pragma once
// Kind 2: a slab that shuttles out of its base and back every 3 s, along the
// base's side axis. Always breakable.
#include "actors/blocks/block.h"

namespace kollo2 {

class SlidingBlock : public Block {
public:
    using Block::Block;
    void Init(const BlockDescription& description, float x, float y, float z) override;
    void Update(float dt) override;
};

} // namespace kollo2
