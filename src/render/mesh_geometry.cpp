/*
 * Converts X-file data into drawable vertices and per-material index lists, then fills in smooth
 * vertex normals from the triangles. Vertices are copied with zero normals, and triangles are
 * sorted into subsets by their material index. ComputeVertexNormals then overwrites the normal
 * only where a vertex is used by a non-degenerate triangle.
 */
#include "render/mesh_geometry.h"

#include <utility>

#include "core/vector3.h"

namespace kollo2 {

namespace {
Vector3 PositionOf(const MeshVertex& v) { return {v.x, v.y, v.z}; }
} // namespace

MeshGeometry BuildMeshGeometry(const XFileData& data)
{
    MeshGeometry geometry;
    geometry.vertices.reserve(data.positions.size());
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vector3& p = data.positions[i];
        // The files are modelled with z up; the game has y up.
        geometry.vertices.push_back({p.x, p.z, p.y, 0.0f, 0.0f, 0.0f, data.texCoords[i][0], data.texCoords[i][1]});
    }
    geometry.subsets.resize(data.materials.size());
    // Each triangle's material index must be below the material count, since subsets has exactly
    // that many lists.
    for (size_t t = 0; t < data.triangleMaterials.size(); ++t) {
        const uint32_t* corner = &data.triangles[3 * t];
        // Mirroring two axes flips the winding; exchanging two corners restores it.
        geometry.subsets[data.triangleMaterials[t]].insert(geometry.subsets[data.triangleMaterials[t]].end(),
                                                           {corner[1], corner[0], corner[2]});
    }
    ComputeVertexNormals(geometry.vertices, geometry.subsets);
    return geometry;
}

void ComputeVertexNormals(std::vector<MeshVertex>& vertices, const std::vector<std::vector<uint32_t>>& subsets)
{
    std::vector<Vector3> sums(vertices.size());
    for (const auto& indices : subsets) {
        // One or two trailing indices that do not form a whole triangle are skipped.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vector3 a = PositionOf(vertices[indices[i]]);
            Vector3 b = PositionOf(vertices[indices[i + 1]]);
            Vector3 c = PositionOf(vertices[indices[i + 2]]);
            // Each face normal is normalised before it is added, so every triangle has equal
            // weight whatever its area. For example, corners (0,0,0), (1,0,0) and (0,1,0) give
            // (0,0,1).
            Vector3 normal = Cross(b - a, c - a);
            float length = normal.Length();
            if (length == 0.0f)
                continue; // a degenerate triangle has no side to face
            normal /= length;
            for (int k = 0; k < 3; ++k)
                sums[indices[i + k]] += normal;
        }
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        float length = sums[i].Length();
        if (length == 0.0f)
            continue;
        Vector3 n = sums[i] / length;
        vertices[i].nx = n.x;
        vertices[i].ny = n.y;
        vertices[i].nz = n.z;
    }
}

} // namespace kollo2
