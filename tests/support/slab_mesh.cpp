/*
 * Builds a 200 x 20 x 200 box from its eight corners and a face table, one subset holding two
 * triangles per face, and one empty material, texture and texture-file slot; FloorSlab scales and
 * places that box as the floor.
 */
#include "support/slab_mesh.h"

namespace kollo2 {

std::shared_ptr<LoadedMesh> SlabMesh(bool withTop)
{
    auto mesh = std::make_shared<LoadedMesh>();
    // Corners by bit: x 1, y 2, z 4.
    for (int corner = 0; corner < 8; ++corner)
        mesh->geometry.vertices.push_back({corner & 1 ? 100.0f : -100.0f, corner & 2 ? 10.0f : -10.0f,
                                           corner & 4 ? 100.0f : -100.0f, 0, 0, 0, 0, 0});
    // Each face wound clockwise seen from outside, the top first.
    const uint32_t faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<uint32_t> triangles;
    // Starting the loop at face 1 skips the top, which is first in the table, leaving ten
    // triangles instead of twelve.
    for (int f = withTop ? 0 : 1; f < 6; ++f) {
        const uint32_t* q = faces[f];
        // Quad q becomes (q0, q1, q2) and (q0, q2, q3), both keeping the quad's winding.
        triangles.insert(triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    mesh->geometry.subsets.push_back(triangles);
    mesh->materials.resize(1);
    mesh->textures.resize(1);
    mesh->textureFiles.resize(1);
    return mesh;
}

XMesh FloorSlab(bool withTop)
{
    XMesh floor;
    floor.mesh = SlabMesh(withTop);
    floor.scale = {10.0f, 1.0f, 10.0f};
    // The slab's half height of 10 is unscaled in y, so at y = -30 its top is at -20 and its
    // bottom at -40.
    floor.motion.position = {1000.0f, -30.0f, 1000.0f};
    return floor;
}

} // namespace kollo2
