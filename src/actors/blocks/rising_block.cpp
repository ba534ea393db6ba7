/*
 * Kind 5 block: the spike mesh's lift countdown runs in an endless 3 s cycle, and Update turns its
 * value into the spikes' height and a window in which they hurt.
 */
#include "actors/blocks/rising_block.h"

namespace kollo2 {

void RisingBlock::Init(const BlockDescription& description, float x, float y, float z)
{
    MeshBlock::Init(description, x, y, z);
    // Random 0..299 divided by 100 starts the block 0.00 to 2.99 s into its cycle, in steps of
    // 0.01 s.
    Countdown& cycle = meshes.front().countdowns[BlockLiftCycle];
    cycle.Start(3.0f, Countdown::Endless);
    // Each block starts at its own point of the cycle.
    cycle.value = static_cast<float>(World().Random(0, 299)) / 100.0f;
}

void RisingBlock::Update(float dt)
{
    Block::Update(dt);
    XMesh& spikes = meshes.front();
    // Block::Update leaves mesh countdowns alone, so the spikes tick their own.
    for (Countdown& countdown : spikes.countdowns)
        countdown.Tick(dt);
    float v = spikes.countdowns[BlockLiftCycle].value;
    spikes.motion.position.y = frame.position.y + CycleLift(v, BlockLiftHeight);
    // Hurts only while the countdown lies between 0.5 and 1.5.
    if (v > 0.5f && v < 1.5f)
        HurtHeroOnCell();
}

} // namespace kollo2
