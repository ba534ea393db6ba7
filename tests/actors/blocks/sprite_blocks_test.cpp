// Kinds 1, 3 and 8: blocks that show animated sprites.
#include <gtest/gtest.h>

#include "actors/blocks/block_factory.h"
#include "actors/blocks/cross_sprite_block.h"
#include "actors/blocks/floor_sprite_block.h"
#include "fake_block_world.h"
#include "support/expected_states.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// Checks a crossing of four upright sprites that share one position, a size of 50 by 80, alpha 125
// and eight endlessly looping frames of 0.05 s, each a quarter turn from the next around the ring.
void ExpectCrossing(const std::vector<SpriteEffect>& sprites, const Vector3& at, bool depth)
{
    ASSERT_EQ(sprites.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const SpriteEffect& s = sprites[i];
        ExpectNear(s.motion.position, at, 1e-3f);
        ExpectNear(s.motion.secondAxis, {0.0f, 1.0f, 0.0f}, 1e-3f);
        EXPECT_EQ(s.depth, depth);
        EXPECT_EQ(s.halfWidth, 50.0f);
        EXPECT_EQ(s.halfHeight, 80.0f);
        EXPECT_EQ(s.color[3], 125.0f);
        EXPECT_EQ(s.frameCount, 8);
        EXPECT_EQ(s.frameDuration, 0.05f);
        EXPECT_EQ(s.repeatsLeft, Countdown::Endless);
        // A quarter turn on from the one before.
        EXPECT_NEAR(Dot(s.motion.firstAxis, sprites[(i + 1) % 4].motion.firstAxis), 0.0f, 1e-2f);
    }
    // The last has turned all the way round, back to the diagonal.
    const float d = 1.0f / std::sqrt(2.0f);
    ExpectNear(sprites[3].motion.firstAxis, {d, 0.0f, d}, 1e-2f);
    // Opposite sprites in the ring face exactly away from each other.
    EXPECT_NEAR(Dot(sprites[0].motion.firstAxis, sprites[2].motion.firstAxis), -1.0f, 1e-2f);
}
} // namespace

// Kind 1 keeps its mesh and gets its flames only from Rebuild. Cell (4, 6) puts them at x 280 and
// z 420, at 70 units per cell, and 100 up.
TEST(MeshSpriteBlock, HasItsFlamesOnlyFromTheFirstRestoreOn)
{
    FakeBlockWorld world;
    auto d = Description(1, "brazier1.x");
    d->textureName = "flame";
    d->textureExt = "jpg";
    std::unique_ptr<Block> block = CreateBlock(world, *d, 4, 6);
    EXPECT_EQ(block->meshes.size(), 1u);
    EXPECT_TRUE(block->effects.empty());

    block->Rebuild();
    ExpectCrossing(block->effects, {280.0f, 100.0f, 420.0f}, false);
    const SpriteEffect& flame = block->effects[0];
    EXPECT_EQ(flame.sourceBlend, Blend::SrcAlpha);
    EXPECT_EQ(flame.destinationBlend, Blend::One);
    EXPECT_EQ(flame.alphaOp, TextureOp::SelectArg1);
    EXPECT_EQ(flame.colorOp, TextureOp::SelectArg1);
    // Frame names are the texture name, then the frame index, then the texture extension.
    EXPECT_EQ(flame.frameNames[7], "flame7.jpg");
    EXPECT_NE(world.textures.sprite.Slot(flame.frameSlots[0]), nullptr);

    block->Rebuild(); // a second restore replaces them
    EXPECT_EQ(block->effects.size(), 4u);
}

TEST(MeshSpriteBlock, DrawsFourUprightQuadsAboveTheMesh)
{
    FakeBlockWorld world;
    std::unique_ptr<Block> block = CreateBlock(world, *Description(1, "brazier1.x"), 4, 6);
    block->Rebuild();
    block->DrawEffects(world.device);
    // There is one strip draw per sprite, blended additively with the depth test off, because
    // depth is false after Rebuild.
    ASSERT_EQ(world.device.draws.size(), 4u);
    for (const RecordedDraw& draw : world.device.draws) {
        EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
        ExpectStates(draw.state, {{RenderState::SrcBlend, Blend::SrcAlpha},
                                  {RenderState::DestBlend, Blend::One},
                                  {RenderState::ZEnable, false}});
        ASSERT_EQ(draw.VertexCount(), 4u);
        // The top vertices sit at 100 + 80 = 180 and the bottom ones at 100 − 80 = 20: the
        // crossing's height plus and minus its half-height.
        EXPECT_NEAR(draw.Vertex<WorldVertex>(0).y, 180.0f, 1e-2f);
        EXPECT_NEAR(draw.Vertex<WorldVertex>(3).y, 20.0f, 1e-2f);
    }
    // With no texture name on the description, the last texture bound is magic0.tga.
    EXPECT_EQ(world.textures.lastTextureName, "magic0.tga");
}

// Kind 8 has no mesh and, unlike kind 1, has its sprites from creation, depth-tested until Rebuild
// turns that off.
TEST(CrossSpriteBlock, StandsAtTheBlockWithDepthUntilTheFirstRestore)
{
    FakeBlockWorld world;
    auto d = Description(8);
    d->offset = {0.0f, 30.0f, 0.0f};
    std::unique_ptr<Block> block = CreateBlock(world, *d, 2, 3);
    EXPECT_TRUE(block->meshes.empty());
    EXPECT_NE(dynamic_cast<CrossSpriteBlock*>(block.get()), nullptr);
    // Cell (2, 3) gives x 140 and z 210, and the height is the description's offset of 30.
    ExpectCrossing(block->effects, {140.0f, 30.0f, 210.0f}, true);
    const SpriteEffect& glow = block->effects[0];
    EXPECT_EQ(glow.destinationBlend, Blend::InvSrcAlpha);
    EXPECT_EQ(glow.alphaOp, TextureOp::Modulate4x);
    EXPECT_EQ(glow.colorOp, TextureOp::Modulate2x);

    block->Rebuild();
    ExpectCrossing(block->effects, {140.0f, 30.0f, 210.0f}, false);
}

// Kind 3 is the reverse of kind 8 for depth: off at creation, on after Rebuild.
TEST(FloorSpriteBlock, LiesFlatOnTheFloorAndKeepsTheDescriptionScale)
{
    FakeBlockWorld world;
    auto d = Description(3);
    d->textureName = "pool";
    d->scale = {2.0f, 3.0f, 4.0f};
    std::unique_ptr<Block> block = CreateBlock(world, *d, 5, 5);
    EXPECT_EQ(static_cast<FloorSpriteBlock&>(*block).scale, d->scale);
    EXPECT_TRUE(block->meshes.empty());
    ASSERT_EQ(block->effects.size(), 1u);
    EXPECT_FALSE(block->effects[0].depth);
    EXPECT_EQ(block->effects[0].color[3], 2555.0f);

    block->Rebuild();
    ASSERT_EQ(block->effects.size(), 1u);
    const SpriteEffect& pool = block->effects[0];
    EXPECT_TRUE(pool.depth);
    // Cell (5, 5) puts the pool at 350, 350 on the floor.
    ExpectNear(pool.motion.position, {350.0f, 0.0f, 350.0f}, 1e-3f);
    ExpectNear(pool.motion.firstAxis, {0.0f, 1.0f, 0.0f}, 1e-3f);

    block->DrawEffects(world.device);
    ASSERT_EQ(world.device.draws.size(), 1u);
    const RecordedDraw& draw = world.device.draws[0];
    // Each corner lies 35 from the centre in both x and z, half of a 70-unit cell, at floor
    // height.
    for (size_t i = 0; i < 4; ++i) {
        const WorldVertex& v = draw.Vertex<WorldVertex>(i);
        EXPECT_NEAR(v.y, 0.0f, 1e-3f);
        EXPECT_NEAR(std::abs(v.x - 350.0f), 35.0f, 1e-2f);
        EXPECT_NEAR(std::abs(v.z - 350.0f), 35.0f, 1e-2f);
    }
    ExpectStates(draw.state, {{RenderState::DestBlend, Blend::InvSrcAlpha}, {RenderState::ZWriteEnable, true}});
}

TEST(SpriteBlocks, UpdateAnimatesTheirFrames)
{
    FakeBlockWorld world;
    std::unique_ptr<Block> block = CreateBlock(world, *Description(8), 2, 3);
    // Elapsed time reaches 0.06 on the second update and 0.09 on the third, so the frame advances
    // exactly once.
    for (int i = 0; i < 3; ++i)
        block->Update(0.03f); // the frame changes once the timer passes 0.05 s
    EXPECT_EQ(block->effects[0].currentFrame, 1);
}
