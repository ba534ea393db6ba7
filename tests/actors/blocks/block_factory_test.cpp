/*
 * Checks the block factory. MakeBlock must map each kind number to its class, and IsWalkedOn must
 * accept only the walked-on kinds. CreateBlock must build a block from a catalogue description at
 * a grid cell, with its frame, its mesh and its breakable flag. Tests that need a world make their
 * own FakeBlockWorld, so mesh caching and scripted random draws never carry over between cases.
 */
#include "actors/blocks/block_factory.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "actors/blocks/cross_sprite_block.h"
#include "actors/blocks/floor_sprite_block.h"
#include "actors/blocks/gun_block.h"
#include "actors/blocks/hazard_block.h"
#include "actors/blocks/mesh_block.h"
#include "actors/blocks/mesh_sprite_block.h"
#include "actors/blocks/rising_block.h"
#include "actors/blocks/sliding_block.h"
#include "actors/blocks/slow_floor_block.h"
#include "fake_block_world.h"
#include "support/vector_expect.h"

using namespace kollo2;

TEST(BlockFactory, MakesTheClassOfEachKindAndThePlainBlockForOthers)
{
    FakeBlockWorld world;
    // Kinds 9 and -1, beyond either end of the known kinds, must fall back to the plain Block.
    const std::vector<std::pair<int, std::type_index>> cases = {
        {0, typeid(MeshBlock)},        {1, typeid(MeshSpriteBlock)}, {2, typeid(SlidingBlock)},
        {3, typeid(FloorSpriteBlock)}, {4, typeid(GunBlock)},        {5, typeid(RisingBlock)},
        {6, typeid(HazardBlock)},      {7, typeid(SlowFloorBlock)},  {8, typeid(CrossSpriteBlock)},
        {9, typeid(Block)},            {-1, typeid(Block)},
    };
    for (const auto& [kind, type] : cases) {
        std::unique_ptr<Block> block = MakeBlock(kind, world);
        // typeid of a reference to a polymorphic Block reports the most derived class, which is
        // what each case compares.
        const Block& made = *block;
        EXPECT_EQ(std::type_index(typeid(made)), type) << "kind " << kind;
    }
}

TEST(BlockFactory, OnlyKindsFiveToEightAreWalkedOn)
{
    for (int kind = -1; kind <= 9; ++kind)
        EXPECT_EQ(IsWalkedOn(kind), kind >= 5 && kind <= 8) << "kind " << kind;
}

TEST(BlockFactory, TurnsTheBlockOnceTellsItItsCellAndPlacesItWithTheOffset)
{
    FakeBlockWorld world;
    auto d = Description(0);
    d->rotation = {0.0f, 1.0f, 0.0f, 1.57f};
    d->offset = {5.0f, 10.0f, -5.0f};
    d->scale = {2.0f, 1.0f, 0.5f};
    std::unique_ptr<Block> block = CreateBlock(world, *d, 3, 4);
    EXPECT_EQ(block->row, 3);
    EXPECT_EQ(block->col, 4);
    // The position is the cell times 70 plus the offset. Row 3 gives 210 + 5 = 215 on x, column 4
    // gives 280 - 5 = 275 on z, and y is the offset alone.
    ExpectNear(block->frame.position, {215.0f, 10.0f, 275.0f}, 1e-3f);
    ExpectNear(block->frame.firstAxis, {-1.0f, 0.0f, 0.0f}, 1e-3f);
    ExpectNear(block->frame.thirdAxis, {0.0f, 0.0f, 1.0f}, 1e-3f);

    ASSERT_EQ(block->meshes.size(), 1u);
    const XMesh& mesh = block->meshes[0];
    EXPECT_EQ(mesh.name, "crate1.x");
    ASSERT_NE(mesh.mesh, nullptr);
    // The mesh keeps the description's scale and takes the block's whole frame as its motion.
    EXPECT_EQ(mesh.scale, d->scale);
    EXPECT_EQ(mesh.motion.position, block->frame.position);
    EXPECT_EQ(mesh.motion.firstAxis, block->frame.firstAxis);
    EXPECT_EQ(mesh.motion.secondAxis, block->frame.secondAxis);
    EXPECT_EQ(mesh.motion.thirdAxis, block->frame.thirdAxis);
}

TEST(BlockFactory, BreakableFollowsTheDescriptionOnlyForKindsZeroOneFourAndFive)
{
    // -1: the description decides; otherwise the flag every such block gets.
    const int expected[9] = {-1, -1, 1, 0, -1, -1, 0, 0, 0};
    for (int kind = 0; kind <= 8; ++kind) {
        for (int described : {0, 1}) {
            // A fresh world for each case, so the mesh cache of one case cannot affect the next.
            FakeBlockWorld world;
            auto d = Description(kind);
            d->breakable = described;
            std::unique_ptr<Block> block = CreateBlock(world, *d, 2, 2);
            // For example, kind 2 gets 1 even when described 0, while kinds 3 and 6 to 8 get 0
            // even when described 1.
            int want = expected[kind] < 0 ? described : expected[kind];
            EXPECT_EQ(block->breakable, want) << "kind " << kind << " described " << described;
            EXPECT_TRUE(block->visible);
        }
    }
}

TEST(BlockFactory, AKindWithoutAClassShowsNothing)
{
    FakeBlockWorld world;
    // Kind 12 falls back to the plain Block: rebuilding, updating and drawing it must leave its
    // lists empty and record no draw.
    auto d = Description(12);
    std::unique_ptr<Block> block = CreateBlock(world, *d, 1, 1);
    block->Rebuild();
    block->Update(0.05f);
    block->DrawMeshes(world.device);
    block->DrawEffects(world.device);
    EXPECT_TRUE(block->meshes.empty());
    EXPECT_TRUE(block->effects.empty());
    EXPECT_TRUE(world.device.draws.empty());
}
