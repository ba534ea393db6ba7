// X-file meshes drawn by the game's mesh code on the real device.
#include "support/window_fixture.h"

#include "render/mesh_cache.h"

using namespace kollo2;

namespace {
class XMeshWindowTest : public WindowTest {
protected:
    // Camera three units in front of the origin; full white ambient light.
    static void SetUpScene(Device& d)
    {
        d.SetTransform(TransformType::View, Matrix4::LookAtLH({1.5f, 2.0f, -4.0f}, {0, 0, 0}, {0, 1, 0}));
        d.SetTransform(TransformType::Projection,
                       Matrix4::PerspectiveFovLH(0.8f, float(FrameWidth) / FrameHeight, 0.1f, 100.0f));
        d.SetRenderState(RenderState::Lighting, 1);
        d.SetRenderState(RenderState::Ambient, MakeColor(255, 255, 255, 255));
    }
};
} // namespace

TEST_F(XMeshWindowTest, DrawsTheTextCubeLitAndShaded)
{
    MeshCache cache(FIXTURES_DIR "/conformance/x");
    XMesh cube;
    AttachMesh(*device, cache, cube, "test_cube_text.x");
    std::string lastTexture;
    Image image = Frame("xmesh_cube", MakeColor(255, 0, 0, 80), [&](GlDevice& d) {
        SetUpScene(d);
        Light sun;
        sun.type = LightType::Directional;
        sun.diffuse = {1, 1, 1, 1};
        sun.direction = Normalize(Vector3{-1, -2, 1.5f});
        d.SetLight(0, sun);
        d.LightEnable(0, true);
        DrawMesh(d, cube, lastTexture);
        d.LightEnable(0, false);
    });
    // Untextured grey, at least the ambient half, brighter where the sun falls.
    auto centre = PixelAt(image, FrameWidth / 2, FrameHeight / 2);
    EXPECT_GE(centre[0], 120);
    EXPECT_NEAR(centre[0], centre[1], 2);
    EXPECT_NEAR(centre[1], centre[2], 2);
    ExpectPixelNear(image, 2, 2, {0, 0, 80}, 1, "background");
}

TEST_F(XMeshWindowTest, ATexturedSubsetIsLitThroughItsOutwardNormalWithTheLightInViewSpace)
{
    MeshCache cache(FIXTURES_DIR "/render");
    XMesh square;
    AttachMesh(*device, cache, square, "textured_quad.x");
    ASSERT_NE(square.mesh->textures[0], nullptr);
    // The square faces the camera: its outward normal is -z. The sun comes
    // from the camera's side at a slant chosen so that a sun left in world
    // space while the normals are turned into view space gives less than half
    // the light, and a normal turned inward gives none.
    const Vector3 toSun = Normalize(Vector3{0.4f, 0.45f, -0.8f});
    std::string lastTexture;
    Image image = Frame("xmesh_textured", MakeColor(255, 0, 0, 80), [&](GlDevice& d) {
        SetUpScene(d);
        d.SetRenderState(RenderState::Ambient, MakeColor(255, 64, 64, 64));
        Light sun;
        sun.type = LightType::Directional;
        sun.diffuse = {1, 1, 1, 1};
        sun.direction = -toSun;
        d.SetLight(0, sun);
        d.LightEnable(0, true);
        DrawMesh(d, square, lastTexture);
    });
    EXPECT_EQ(lastTexture, "red_4x2.bmp");
    // The picture (200, 10, 30) times the mesh material: diffuse 0.5 in the
    // sun, ambient 0.5 in the grey ambient light.
    const double light = 0.5 * Dot(Vector3{0, 0, -1}, toSun) + 0.5 * 64 / 255.0;
    ExpectPixelNear(image, FrameWidth / 2, FrameHeight / 2, {200 * light, 10 * light, 30 * light}, 4,
                    "sunlit textured square");
}
