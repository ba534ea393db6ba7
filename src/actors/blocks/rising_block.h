#pragma once
// Kind 5: spikes that rise out of the floor for 2 s of every 3 s and hurt the
// hero standing on them while they are high. Walked on.
#include "actors/blocks/mesh_block.h"

namespace kollo2 {

class RisingBlock : public MeshBlock {
public:
    using MeshBlock::MeshBlock;
    void Init(const BlockDescription& description, float x, float y, float z) override;
    void Update(float dt) override;
};

} // namespace kollo2
