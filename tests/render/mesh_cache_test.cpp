/*
 * Tests mesh loading and drawing. BuildMeshGeometry turns X file data into vertices with y and z
 * exchanged and normals computed from the faces. MeshCache loads each named X file once and shares
 * it between XMesh objects. DrawMesh sets the object's world transform and a fixed material for
 * each subset draw, then restores identity and white. Failed reads, and texture paths that lead
 * out of the data folder, end the process with exit code 1 and a message; death tests check this
 * with message boxes turned off.
 */
#include "render/mesh_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/message_box.h"
#include "platform/recording_device.h"
#include "render/texture_file.h"
#include "render/xfile_reader.h"
#include "support/expected_states.h"
#include "support/temp_folder.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// Fixture folder holding the X files and textures the cache loads.
const std::string kRender = FIXTURES_DIR "/render";

// Gathers a vertex's three normal fields into a Vector3 for comparison.
Vector3 NormalOf(const MeshVertex& v) { return {v.nx, v.ny, v.nz}; }
} // namespace

TEST(MeshGeometry, ExchangesYAndZAndKeepsTheWinding)
{
    XFileData data;
    // Vertex 1 at z = 1 must come out at y = 1 once y and z are exchanged.
    data.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    data.texCoords = {{0, 0}, {0.5f, 1}, {1, 0}};
    data.triangles = {0, 1, 2};
    data.triangleMaterials = {0};
    data.materials.resize(1);
    MeshGeometry g = BuildMeshGeometry(data);
    ASSERT_EQ(g.vertices.size(), 3u);
    EXPECT_EQ(g.vertices[1].y, 1.0f);
    EXPECT_EQ(g.vertices[1].z, 0.0f);
    EXPECT_EQ(g.vertices[1].u, 0.5f);
    // Exchanging two axes mirrors the triangle, which would reverse its winding; swapping the
    // first two indices, 0,1,2 to 1,0,2, restores it.
    EXPECT_EQ(g.subsets[0], (std::vector<uint32_t>{1, 0, 2}));
    // The triangle now lies in the z = 0 plane; its corners run clockwise as
    // seen from +z, so it faces +z.
    for (const MeshVertex& v : g.vertices)
        ExpectNear(NormalOf(v), {0, 0, 1}, 1e-5f);
}

TEST(MeshGeometry, NormalsAverageTheFacesAroundAVertex)
{
    // Two triangles meeting at a right angle along the edge 0-1.
    std::vector<MeshVertex> v(4, MeshVertex{});
    v[1].x = 1;                  // edge from the origin along x
    v[2].y = 1;                  // first face in the xy plane
    v[3].z = 1;                  // second face in the xz plane
    // Each face normal is (b - a) x (c - a): x cross y gives +z for the first face, and z cross x
    // gives +y for the second. Vertices 0 and 1 lie on both faces, so they get the normalised sum
    // (0, 1, 1) / sqrt 2. Vertices 2 and 3 take their single face's normal.
    std::vector<std::vector<uint32_t>> subsets = {{0, 1, 2}, {0, 3, 1}};
    ComputeVertexNormals(v, subsets);
    float s = 1.0f / std::sqrt(2.0f);
    ExpectNear(NormalOf(v[0]), {0, s, s}, 1e-5f);
    ExpectNear(NormalOf(v[2]), {0, 0, 1}, 1e-5f);
    ExpectNear(NormalOf(v[3]), {0, 1, 0}, 1e-5f);
}

TEST(MeshCache, LoadsSubsetTexturesAndSharesOneEntryPerName)
{
    RecordingDevice device;
    MeshCache cache(kRender);
    XMesh first, second;
    // Attaching the same file twice must reuse the first load.
    AttachMesh(device, cache, first, "frames_and_materials.x");
    AttachMesh(device, cache, second, "frames_and_materials.x");
    ASSERT_EQ(cache.Count(), 1);
    // Both objects hold the same shared mesh, not two copies.
    EXPECT_EQ(first.mesh, second.mesh);
    const LoadedMesh& mesh = *first.mesh;
    ASSERT_EQ(mesh.MaterialCount(), 3u);
    EXPECT_NE(mesh.textures[0], nullptr);  // grey_8x8.jpg
    EXPECT_EQ(mesh.textures[1], nullptr);  // missing.bmp leaves the subset untextured
    EXPECT_EQ(mesh.textures[2], nullptr);  // no texture named
    EXPECT_EQ(mesh.textureFiles[1], "missing.bmp");
    // For material 1, the ambient colour equals the diffuse one.
    EXPECT_EQ(mesh.materials[1].ambient, mesh.materials[1].diffuse);
    EXPECT_EQ(mesh.geometry.subsets[1].size(), 9u);
    // Subset 0 has no triangles; subset 1 has 9 indices, three triangles.
    EXPECT_EQ(mesh.geometry.subsets[0].size(), 0u);
    // Releasing empties the cache, and a later attach loads the file again.
    ReleaseMeshCache(cache);
    EXPECT_EQ(cache.Count(), 0);
    AttachMesh(device, cache, first, "frames_and_materials.x");
    EXPECT_EQ(cache.Count(), 1);
}

TEST(MeshCache, TexturesNamedWithWindowsSeparatorsLoad)
{
    RecordingDevice device;
    MeshCache cache(kRender);
    XMesh square;
    AttachMesh(device, cache, square, "windows_texture_path.x");
    ASSERT_EQ(square.mesh->MaterialCount(), 1u);
    // The C++ literal holds two backslashes after the dot; the stored name keeps them, yet the
    // texture is still found.
    EXPECT_EQ(square.mesh->textureFiles[0], ".\\\\red_4x2.bmp"); // the name as the file gives it
    EXPECT_NE(square.mesh->textures[0], nullptr);
}

TEST(MeshCache, TheConformanceMeshNamesItsTextureWithWindowsSeparators)
{
    // The picture is a PNG, which the game does not decode; its path must
    // still lead to the file beside the mesh.
    const std::string folder = FIXTURES_DIR "/conformance/x/";
    XFileData data;
    std::string error;
    ASSERT_TRUE(ReadXFile(folder + "test.x", data, error)) << error;
    ASSERT_FALSE(data.materials.empty());
    const std::string& name = data.materials[0].textureFile;
    ASSERT_NE(name.find('\\'), std::string::npos) << name;
    // ForwardSlashes turns the backslashes into '/', so the path resolves on the filesystem beside
    // test.x.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + ForwardSlashes(name))) << name;
}

TEST(MeshCache, HoldsFortyEntriesAndStillServesTheFortyFirst)
{
    RecordingDevice device;
    MeshCache cache(kRender);
    // Fills the cache to Capacity with empty entries under other names.
    for (int i = 0; i < MeshCache::Capacity; ++i) {
        auto entry = std::make_shared<LoadedMesh>();
        entry->name = std::to_string(i) + ".x";
        cache.Add(entry);
    }
    XMesh object;
    AttachMesh(device, cache, object, "frames_and_materials.x");
    // The count stays at Capacity, yet the attach still yields the three-material mesh.
    EXPECT_EQ(cache.Count(), MeshCache::Capacity);
    ASSERT_NE(object.mesh, nullptr);
    EXPECT_EQ(object.mesh->MaterialCount(), 3u);
}

TEST(MeshCacheDeathTest, AMissingOrUnreadableXFileEndsTheGameWithTheReadersReason)
{
    // With message boxes off, the fatal error only prints and exits, which EXPECT_EXIT matches.
    SetMessageBoxesShown(false);
    RecordingDevice device;
    MeshCache cache(kRender);
    XMesh object;
    // The expected messages are regular expressions, hence the escaped dots; the reader's reason
    // follows the file name.
    EXPECT_EXIT(AttachMesh(device, cache, object, "no_such.x"), testing::ExitedWithCode(1),
                "Error read X file   no_such\\.x: No such file or directory");
    EXPECT_EXIT(AttachMesh(device, cache, object, "garbage.jpg"), testing::ExitedWithCode(1),
                "Error read X file   garbage\\.jpg: not an X file");
}

TEST(MeshCacheDeathTest, ATextureNamedOutsideTheDataFolderEndsTheGameNamingTheXFile)
{
    SetMessageBoxesShown(false);
    TempFolder folder;
    // A minimal text X file: one triangle whose only material names a texture four folders above
    // the data folder.
    WriteText(folder / "evil.x", "xof 0303txt 0032\nMesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\n"
                                 "MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;;\n"
                                 "TextureFilename { \"../../../../etc/passwd\"; } } } }\n");
    RecordingDevice device;
    MeshCache cache(folder.Path().string());
    XMesh object;
    // The message names the X file and the texture path that leaves the folder.
    EXPECT_EXIT(AttachMesh(device, cache, object, "evil.x"), testing::ExitedWithCode(1),
                "evil\\.x: the file name \"(\\.\\./){4}etc/passwd\" leaves the data folder");
}

TEST(DrawMesh, SetsTheWorldAndDrawsEachSubsetWithTheFixedMaterial)
{
    RecordingDevice device;
    MeshCache cache(kRender);
    XMesh object;
    AttachMesh(device, cache, object, "frames_and_materials.x");
    object.scale = {2, 2, 2};
    object.motion.position = {100, 0, 50};
    // firstAxis is the model's forward; with it turned to +x and thirdAxis to -z, the object faces
    // along +x.
    object.motion.firstAxis = {1, 0, 0}; // turned to face +x
    object.motion.thirdAxis = {0, 0, -1};
    std::string lastTexture = "before";
    DrawMesh(device, object, lastTexture);

    // Subset 0 has no triangles, so only two draws.
    ASSERT_EQ(device.draws.size(), 2u);
    const RecordedDraw& draw = device.draws[0];
    // The model's forward (+z) turns to +x, scaled by 2 and moved.
    Vector3 p = draw.state.world.TransformCoord({0, 0, 1});
    // Model point (0, 0, 1) is scaled to 2 along +x and moved by (100, 0, 50), giving (102, 0,
    // 50).
    ExpectNear(p, {102, 0, 50}, 1e-4f);
    EXPECT_EQ(draw.state.texture, nullptr); // subset 1: its texture failed to load
    // Each subset is drawn with these fixed values: grey diffuse with alpha 0.2, grey ambient with
    // alpha 1 and power 0.
    EXPECT_EQ(draw.state.material.diffuse, (ColorValue{0.5f, 0.5f, 0.5f, 0.2f}));
    EXPECT_EQ(draw.state.material.ambient, (ColorValue{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(draw.state.material.power, 0.0f);
    ExpectStates(draw.state, {{TextureStageState::AddressU, TextureAddress::Mirror},
                              {TextureStageState::AddressV, TextureAddress::Mirror},
                              {TextureStageState::ColorOp, TextureOp::Modulate},
                              {TextureStageState::ColorArg1, TextureArg::Texture},
                              {TextureStageState::ColorArg2, TextureArg::Diffuse},
                              {TextureStageState::AlphaArg1, TextureArg::Diffuse},
                              {TextureStageState::MinFilter, TextureFilter::Linear},
                              {RenderState::ShadeMode, ShadeMode::Gouraud}});
    EXPECT_EQ(draw.format, VertexFormat::Mesh);
    EXPECT_EQ(draw.primitiveCount, 3u);
    EXPECT_EQ(device.draws[1].primitiveCount, 1u);
    // The last subset names no texture.
    EXPECT_EQ(lastTexture, "");
    // After the last draw, the world returns to identity and the material to opaque white.
    EXPECT_EQ(device.state.world, Matrix4::Identity());
    EXPECT_EQ(device.state.material.diffuse, (ColorValue{1, 1, 1, 1}));
    EXPECT_EQ(device.state.material.ambient, (ColorValue{1, 1, 1, 1}));
}

TEST(DrawMesh, AnInvisibleObjectDrawsNothing)
{
    RecordingDevice device;
    XMesh object;
    object.visible = false;
    std::string lastTexture;
    DrawMesh(device, object, lastTexture);
    // An invisible object makes no device call at all, not even state changes, even though no mesh
    // is attached.
    EXPECT_TRUE(device.calls.empty());
}
