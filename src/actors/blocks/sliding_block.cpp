/*
 * Kind 2 block: the first mesh is the moving slab that holds the lift countdown, and the second is
 * its fixed base. Update places the slab along its turned up axis from the countdown each frame.
 */
#include "actors/blocks/sliding_block.h"

namespace kollo2 {

void SlidingBlock::Init(const BlockDescription& description, float x, float y, float z)
{
    Reset();
    Place(description, x, y, z);
    // The slab is added first, so meshes.front() is the slab in Update.
    AddMesh(description, description.model).countdowns[BlockLiftCycle].Start(3.0f, Countdown::Endless);
    const XMesh& base = AddMesh(description, description.model2);
    // The slab's up axis becomes the direction it slides in.
    XMesh& slab = meshes.front();
    slab.motion.TurnToward(slab.motion.secondAxis, base.motion.position + base.motion.thirdAxis);
}

void SlidingBlock::Update(float dt)
{
    Block::Update(dt);
    XMesh& slab = meshes.front();
    for (Countdown& countdown : slab.countdowns)
        countdown.Tick(dt);
    // The position is rebuilt from frame.position every frame, so the lift never builds up; the
    // base never moves.
    slab.motion.position = frame.position + slab.motion.secondAxis * CycleLift(slab.countdowns[BlockLiftCycle].value, BlockLiftHeight);
}

} // namespace kollo2
