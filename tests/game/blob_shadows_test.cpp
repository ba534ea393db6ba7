/*
 * Checks DrawBlobShadows, which draws a flat square shade sprite under the hero, the living
 * visible monsters, the flyers and the fuel containers. The fixture wires the view's large and
 * small shadow sprites, made from BlobShadowParams 50 and 40. Drawn then reads each recorded draw
 * back as a centre and a half-size, after checking that its four corners lie level and square
 * around that centre. The tests fix which objects get a shadow, their order and height, and the
 * blending, texture and colour the draw uses.
 */
#include "game/blob_shadows.h"

#include "render/effect_catalogue.h"
#include "scene_fixture.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// half is half the side of the square, measured along x or z from the centre.
struct Shadow {
    Vector3 centre;
    float half;
};

class BlobShadowsTest : public SceneTest {
protected:
    // The members large and small are built before this body runs, so the addresses given to the
    // view are valid.
    BlobShadowsTest()
    {
        view.largeShadow = &large;
        view.smallShadow = &small;
    }
    // The shadows drawn, checked to lie flat and square on the floor.
    std::vector<Shadow> Drawn() const
    {
        std::vector<Shadow> shadows;
        for (const RecordedDraw& draw : device.draws) {
            EXPECT_EQ(draw.VertexCount(), 4u);
            Vector3 c = DrawnAt(draw);
            // The half-size is taken from the first corner, and every corner is then checked
            // against it.
            float half = std::fabs(draw.Vertex<WorldVertex>(0).x - c.x);
            for (size_t i = 0; i < 4; ++i) {
                const WorldVertex& v = draw.Vertex<WorldVertex>(i);
                EXPECT_NEAR(v.y, c.y, 1e-3f);
                EXPECT_NEAR(std::fabs(v.x - c.x), half, 1e-3f);
                EXPECT_NEAR(std::fabs(v.z - c.z), half, 1e-3f);
            }
            shadows.push_back({c, half});
        }
        return shadows;
    }

    // The 50 and 40 given here come back as the half-sizes of the large and small shadows.
    SpriteEffect large = CreateSprite(device, textures.sprite, BlobShadowParams(50));
    SpriteEffect small = CreateSprite(device, textures.sprite, BlobShadowParams(40));
    PlaySceneView view;
};

void ExpectShadow(const Shadow& shadow, Vector3 centre, float half)
{
    ExpectNear(shadow.centre, centre);
    EXPECT_NEAR(shadow.half, half, 1e-3f);
}
} // namespace

// Six objects give four shadows: the dying monster and the invisible one get none. The hero's
// shadow sits 70 below it, at y 0. Every other shadow is at y -50, whatever the object's own
// height (20, 130 or 10).
TEST_F(BlobShadowsTest, UnderTheHeroStandingMonstersFlyersAndContainersInThatOrder)
{
    view.hero = &AddModel("hero", {100, 70, 200});
    view.flyers = {{&AddModel("flyer", {500, 130, 600}), {}}};
    view.monsters = {{&AddModel("standing", {300, 20, 400}), false},
                     {&AddModel("dying", {350, 20, 450}), true},
                     {&AddModel("hidden", {380, 20, 480}), false}};
    view.monsters[2].model->visible = false; // outside the window round the hero
    view.fuelContainers = {&AddMesh("fuel", {700, 10, 800})};
    DrawBlobShadows(view, device, textures);

    std::vector<Shadow> shadows = Drawn();
    ASSERT_EQ(shadows.size(), 4u);
    ExpectShadow(shadows[0], {100, 0, 200}, 50);   // 70 below the hero
    ExpectShadow(shadows[1], {300, -50, 400}, 50); // on the floor under the monster
    ExpectShadow(shadows[2], {500, -50, 600}, 50); // and under the flyer
    ExpectShadow(shadows[3], {700, -50, 800}, 40); // the small one under the container
}

TEST_F(BlobShadowsTest, BlendedOverTheFloorWithTheShadeTexture)
{
    view.hero = &AddModel("hero", {100, 70, 200});
    // Depth is turned on first, so the 0s below show the pass switching it off, not a state left
    // from before.
    device.SetState(RenderState::ZEnable, true);
    device.SetState(RenderState::ZWriteEnable, true);
    DrawBlobShadows(view, device, textures);
    ASSERT_EQ(device.draws.size(), 1u);
    const DeviceState& s = device.draws[0].state;
    EXPECT_EQ(s.Get(RenderState::ZEnable), 0u);
    EXPECT_EQ(s.Get(RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(s.Get(RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(s.Get(RenderState::SrcBlend), static_cast<uint32_t>(Blend::SrcAlpha));
    EXPECT_EQ(s.Get(RenderState::DestBlend), static_cast<uint32_t>(Blend::InvSrcAlpha));
    EXPECT_EQ(s.Get(RenderState::AlphaRef), 8u);
    EXPECT_EQ(s.Get(RenderState::AlphaFunc), static_cast<uint32_t>(CompareFunc::GreaterEqual));
    EXPECT_EQ(s.texture, TextureFor(textures.sprite, "shade.tga"));
    EXPECT_NE(s.texture, nullptr);
    EXPECT_EQ(device.draws[0].Vertex<WorldVertex>(0).color, MakeColor(125, 255, 255, 255));
}
