/*
 * Kind 1 block: Init adds only the mesh, and Rebuild makes the crossed sprites 100 units above it.
 */
#include "actors/blocks/mesh_sprite_block.h"

namespace kollo2 {

void MeshSpriteBlock::Init(const BlockDescription& description, float x, float y, float z)
{
    texture = TextureOf(description);
    Reset();
    Place(description, x, y, z);
    AddMesh(description, description.model);
    breakable = description.breakable;
}

void MeshSpriteBlock::Reset()
{
    Block::Reset();
    // Init overrides this with the description's value, so the 0 holds only when Reset is called
    // later.
    breakable = 0;
}

void MeshSpriteBlock::Rebuild()
{
    Block::Rebuild();
    effects = CrossingSprites(World(), frame.position + Vector3{0.0f, 100.0f, 0.0f}, texture, AddedLook, false);
}

} // namespace kollo2
