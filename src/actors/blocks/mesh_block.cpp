/*
 * Kind 0 block: one mesh of the description's model at the placed position, breakable as the
 * description says.
 */
#include "actors/blocks/mesh_block.h"

namespace kollo2 {

void MeshBlock::Init(const BlockDescription& description, float x, float y, float z)
{
    Reset();
    Place(description, x, y, z);
    AddMesh(description, description.model);
    breakable = description.breakable;
}

} // namespace kollo2
