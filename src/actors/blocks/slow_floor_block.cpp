/*
 * Kind 7 block: an oil slick that halves each frame's step of the hero and of every monster on its
 * cell. On each 0.5 s tick it also sprays oil where a running body stands. Each spray goes to the
 * world's effect list, which owns it from then on.
 */
#include "actors/blocks/slow_floor_block.h"

#include "render/texture_cache.h"

namespace kollo2 {

void SlowFloorBlock::Init(const BlockDescription& description, float x, float y, float z)
{
    Reset();
    texture = TextureOf(description);
    Place(description, x, y, z);
    effects.push_back(FlatSprite(World(), frame.position, texture, false));
    breakable = 0;
    LocateCell();
    // Both start at the period, so the first tick waits a full 0.5 s.
    timer = period = 0.5f;
}

void SlowFloorBlock::Rebuild() { effects = {FlatSprite(World(), frame.position, texture, true)}; }

void SlowFloorBlock::Update(float dt)
{
    // The slick shimmers: its frames are made to be played.
    Block::Update(dt);
    timer -= dt;
    if (timer < 0.0f)
        timer = period;
    // True only on the frame the timer wrapped back to the period: with dt 0.016 the timer drops
    // below zero after about 32 frames, so about one frame in 32 is a tick.
    bool sprayTick = timer == period;
    BlockWorld& world = World();
    if (world.HeroCell() == GridCell{row, col})
        Slow(world.Hero(), sprayTick, 90.0f);
    for (int i = 0; i < world.MonsterCount(); ++i)
        if (world.MonsterCell(i) == GridCell{row, col})
            Slow(world.MonsterBody(i), sprayTick, 50.0f);
}

void SlowFloorBlock::Slow(AnimatedModel& body, bool sprayTick, float spraySize)
{
    // Halfway back to where it stood: half of this frame's step.
    MotionFrame& m = body.motion;
    // Averaging with the previous position halves the step, so a body crossing the slick moves at
    // half speed.
    m.position = (m.position + m.previousPosition) / 2.0f;
    if (!sprayTick || body.sequenceName != "run1")
        return;
    SpriteParams spray;
    // The spray rises from 20 units above the slick, at the body's x and z.
    spray.position = {m.position.x, frame.position.y + 20.0f, m.position.z};
    spray.halfWidth = spray.halfHeight = spraySize;
    spray.baseName = "oil_spray_000";
    spray.extension = "tga";
    spray.sourceBlend = Blend::SrcAlpha;
    spray.destinationBlend = Blend::InvSrcAlpha;
    spray.alphaOp = TextureOp::Modulate4x;
    spray.colorOp = TextureOp::Modulate2x;
    spray.frameCount = 6;
    spray.frameDuration = 0.05f;
    // A single run through the six frames, 0.3 s in all.
    spray.repeats = 1;
    spray.direction = {0.2f, 1.0f, 0.3f};
    spray.friction = 0.01f;
    spray.depth = true;
    BlockWorld& world = World();
    world.AddEffect(CreateSprite(world.GetDevice(), world.Textures().sprite, spray));
}

} // namespace kollo2
