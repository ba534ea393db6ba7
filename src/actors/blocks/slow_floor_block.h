#pragma once
// Kind 7: an oil slick. Whoever stands on its cell covers half the ground,
// and runners throw up a spray every half second. Walked on; never broken.
#include "actors/blocks/block.h"
#include "actors/blocks/block_sprites.h"

namespace kollo2 {

class AnimatedModel;

class SlowFloorBlock : public Block {
public:
    using Block::Block;
    void Init(const BlockDescription& description, float x, float y, float z) override;
    void Rebuild() override;
    void Update(float dt) override;

    float timer = 0.0f;
    float period = 0.0f; // seconds between sprays
    BlockTexture texture;

private:
    void Slow(AnimatedModel& body, bool sprayTick, float spraySize);
};

} // namespace kollo2
