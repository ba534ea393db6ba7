#pragma once
// A box-shaped mesh made in code, 200 x 20 x 200 about its centre, for the
// floor-like slabs of the cover tests.
#include <memory>

#include "render/xmesh.h"

namespace kollo2 {

// Its faces as triangle pairs; withTop false leaves the top pair out.
std::shared_ptr<LoadedMesh> SlabMesh(bool withTop);

// The slab scaled to the floor's 2000 x 20 x 2000, its top at y = -20.
XMesh FloorSlab(bool withTop = true);

} // namespace kollo2
