#pragma once
// Turns what an X file holds into the vertices and per-material triangle lists
// the game draws: the file's y and z exchanged (with the triangle winding kept)
// and smooth normals computed afterwards.
#include <cstdint>
#include <vector>

#include "platform/device.h"
#include "render/xfile_reader.h"

namespace kollo2 {

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    // One triangle list per material (subset), in material order.
    std::vector<std::vector<uint32_t>> subsets;
};

MeshGeometry BuildMeshGeometry(const XFileData& data);

// Each vertex normal is the normalised sum of the unit normals of the triangles
// that use it; a vertex no triangle uses keeps a zero normal.
void ComputeVertexNormals(std::vector<MeshVertex>& vertices, const std::vector<std::vector<uint32_t>>& subsets);

} // namespace kollo2
