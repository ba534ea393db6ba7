/*
 * Checks the plain mesh block of kind 0: it draws its mesh at its cell only while visible, and
 * reattaches by name after the cache is released. Blocks of one file share one cache entry, and
 * every list empties at level end. DrawnSubsets counts the non-empty subsets, which the test
 * expects to match the number of draws one mesh makes.
 */
#include "actors/blocks/mesh_block.h"

#include <gtest/gtest.h>

#include "actors/blocks/block_factory.h"
#include "fake_block_world.h"

using namespace kollo2;

namespace {
size_t DrawnSubsets(const XMesh& mesh)
{
    size_t n = 0;
    for (const auto& subset : mesh.mesh->geometry.subsets)
        n += subset.empty() ? 0 : 1;
    return n;
}
} // namespace

TEST(MeshBlock, DrawsItsMeshAtItsPlaceOnlyWhileVisible)
{
    FakeBlockWorld world;
    auto d = Description(0, "wall1.x");
    d->offset = {0.0f, -5.0f, 0.0f};
    std::unique_ptr<Block> block = CreateBlock(world, *d, 2, 5);
    const size_t subsets = DrawnSubsets(block->meshes[0]);
    ASSERT_GT(subsets, 0u);

    block->DrawMeshes(world.device);
    ASSERT_EQ(world.device.draws.size(), subsets);
    const Matrix4& placed = world.device.draws[0].state.world;
    // Row 2 gives 140 on x, column 5 gives 350 on z, and y is the -5 offset.
    EXPECT_FLOAT_EQ(placed.m[3][0], 140.0f);
    EXPECT_FLOAT_EQ(placed.m[3][1], -5.0f);
    EXPECT_FLOAT_EQ(placed.m[3][2], 350.0f);
    // Drawing must leave the device's world matrix back at identity.
    EXPECT_EQ(world.device.state.world, Matrix4::Identity());
    // The last texture set is the mesh's last texture file.
    EXPECT_EQ(world.textures.lastTextureName, block->meshes[0].mesh->textureFiles.back());

    block->visible = false;
    block->DrawMeshes(world.device);
    block->DrawEffects(world.device);
    // Once hidden, neither drawing call adds a draw.
    EXPECT_EQ(world.device.draws.size(), subsets);
}

TEST(MeshBlock, RebuildAttachesTheMeshAgainByNameFromTheNewCache)
{
    FakeBlockWorld world;
    auto d = Description(0, "crate2.x");
    std::unique_ptr<Block> block = CreateBlock(world, *d, 1, 1);
    auto before = block->meshes[0].mesh;
    ReleaseMeshCache(world.meshes);
    // Rebuild reloads the mesh under its stored name, so the emptied cache holds one entry again,
    // at a new address.
    block->Rebuild();
    ASSERT_EQ(world.meshes.Count(), 1);
    EXPECT_EQ(block->meshes[0].mesh, world.meshes.Find("crate2.x"));
    EXPECT_NE(block->meshes[0].mesh, before);
    EXPECT_EQ(block->meshes[0].name, "crate2.x");
}

TEST(MeshBlock, TwoBlocksOfOneFileShareTheCacheEntry)
{
    FakeBlockWorld world;
    auto d = Description(0, "crate1.x");
    auto a = CreateBlock(world, *d, 1, 1);
    auto b = CreateBlock(world, *d, 1, 2);
    // The second block reuses the first block's entry instead of loading the file again.
    EXPECT_EQ(world.meshes.Count(), 1);
    EXPECT_EQ(a->meshes[0].mesh, b->meshes[0].mesh);
}

TEST(MeshBlock, LevelEndEmptiesEveryList)
{
    FakeBlockWorld world;
    auto gun = CreateBlock(world, *Description(4), 3, 3);
    auto brazier = CreateBlock(world, *Description(1, "brazier1.x"), 3, 4);
    brazier->Rebuild();
    for (Block* block : {gun.get(), brazier.get()}) {
        // Kind 4 brings models and a rebuilt kind 1 block brings its own lists; after both calls,
        // all three lists must be empty.
        block->ClearLists();
        block->DestroyModels();
        EXPECT_TRUE(block->meshes.empty());
        EXPECT_TRUE(block->effects.empty());
        EXPECT_TRUE(block->models.empty());
    }
}
