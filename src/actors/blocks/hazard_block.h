#pragma once
// Kind 6: a fire grate that flames up for the last third of its cycle and
// hurts the hero on its cell meanwhile; with a travel code it patrols along
// its row or column and turns back at taken cells. Walked on; never broken.
#include "actors/blocks/block_sprites.h"
#include "actors/blocks/mesh_block.h"

namespace kollo2 {

class HazardBlock : public MeshBlock {
public:
    using MeshBlock::MeshBlock;
    void Init(const BlockDescription& description, float x, float y, float z) override;
    void Rebuild() override;
    void Update(float dt) override;

    float timer = 0.0f;     // seconds left of the cycle
    float cycleTime = 0.0f; // the description's max time
    BlockTexture texture;
    int travelCode = 0; // 1 +x, 2 -x, 3 +z, 4 -z, otherwise still
    Vector3 velocity;

private:
    SpriteEffect Flame(bool depth);
    void Travel(float dt);
    void Move(const Vector3& step);
};

} // namespace kollo2
