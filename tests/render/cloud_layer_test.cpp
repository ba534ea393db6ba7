/*
 * Checks the cloud layer against a recording device. Initialisation stores its arguments and
 * registers one texture. Drawing sends one textured quad, or, given a hidden rectangle, a triangle
 * list around that rectangle. Updating drifts the texture offsets and wraps them. The fixture
 * builds a layer centred at x = z = 1050 with half extent 3000, so it spans -1950 to 4050 on both
 * axes, at height -300 with texture repeat 3.5; draw tests then read the vertices and states the
 * device recorded for each draw call.
 */
#include "render/cloud_layer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/recording_device.h"

using namespace kollo2;

namespace {
// Fixture folder from which the sprite cache loads grey_8x8.jpg.
const std::string kRender = FIXTURES_DIR "/render";

// Expected plane position and texture coordinates of one drawn corner; y and colour are checked
// separately because they are the same for all four corners.
struct Corner {
    float x, z, u, v;
};

class CloudLayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Arguments in the order that test InitStoresTheFields... checks them: texture name,
        // centre, half extent, height, texture repeat, then the speeds along u and v.
        InitCloudLayer(layer, device, sprites, "grey_8x8.jpg", {1050, 0, 1050}, 3000, -300, 3.5f, 0.01f, 0.02f);
    }
    RecordingDevice device;
    // Sprite cache over the fixture folder; the layer's texture lands in slot 0, which the draw
    // tests compare against.
    TextureCache sprites{10, kRender};
    CloudLayer layer;
};
} // namespace

TEST_F(CloudLayerTest, InitStoresTheFieldsStartsAtZeroAndRegistersTheTextureOnce)
{
    // A nonzero offset before re-initialising shows that init resets the drift to zero rather than
    // leaving it.
    layer.offsetU = 0.4f;
    InitCloudLayer(layer, device, sprites, "grey_8x8.jpg", {10, 5, 20}, 100, -50, 2, 0.5f, -0.5f);
    EXPECT_EQ(layer.offsetU, 0.0f);
    EXPECT_EQ(layer.offsetV, 0.0f);
    EXPECT_EQ(layer.centre, (Vector3{10, 5, 20}));
    EXPECT_EQ(layer.halfExtent, 100.0f);
    EXPECT_EQ(layer.height, -50.0f);
    EXPECT_EQ(layer.textureRepeat, 2.0f);
    EXPECT_EQ(layer.speedU, 0.5f);
    EXPECT_EQ(layer.speedV, -0.5f);
    // The fixture already initialised with the same texture name, so a count of 1 shows that a
    // second init reuses the cached texture instead of adding another.
    EXPECT_EQ(sprites.Count(), 1);
    EXPECT_NE(sprites.Slot(0), nullptr);
}

TEST_F(CloudLayerTest, TheQuadSpansTheLayerAndItsTextureFollowsTheOffsets)
{
    struct Case {
        float ou, ov;
        std::array<Corner, 4> corners; // strip order
    };
    // Texture repeat from the fixture; the expected u and v below are written as fractions times
    // this.
    const float r = 3.5f;
    // Corners follow the strip order (+x,+z), (+x,-z), (-x,+z), (-x,-z). u runs from offsetU at x
    // = -1950 to offsetU + 0.5 at 4050, and v from 0.5 - offsetV at z = -1950 to 1 - offsetV at
    // 4050, all scaled by the repeat. With offsets 0.25 and 0.6 the far corner gets u = 0.75 * 3.5
    // = 2.625 and v = 0.4 * 3.5 = 1.4, and the near one v = -0.1 * 3.5, so coordinates are not
    // clamped to [0, 1].
    const Case cases[] = {
        {0.0f, 0.0f, {{{4050, 4050, 0.5f * r, 1.0f * r}, {4050, -1950, 0.5f * r, 0.5f * r},
                       {-1950, 4050, 0.0f, 1.0f * r}, {-1950, -1950, 0.0f, 0.5f * r}}}},
        {0.25f, 0.6f, {{{4050, 4050, 0.75f * r, 0.4f * r}, {4050, -1950, 0.75f * r, -0.1f * r},
                        {-1950, 4050, 0.25f * r, 0.4f * r}, {-1950, -1950, 0.25f * r, -0.1f * r}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offsets " << c.ou << ", " << c.ov);
        layer.offsetU = c.ou;
        layer.offsetV = c.ov;
        // Clears the previous case's draws so that draws[0] belongs to this one.
        device.Reset();
        // Any name other than the layer's, so the check at the end shows the draw writes its
        // texture name into the caller's string.
        std::string last = "something else";
        DrawCloudLayer(layer, device, sprites, last);
        ASSERT_EQ(device.draws.size(), 1u);
        const RecordedDraw& draw = device.draws[0];
        EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
        EXPECT_EQ(draw.format, VertexFormat::World);
        // Two triangles from the four strip vertices.
        EXPECT_EQ(draw.primitiveCount, 2u);
        ASSERT_EQ(draw.VertexCount(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const WorldVertex& v = draw.Vertex<WorldVertex>(i);
            EXPECT_FLOAT_EQ(v.x, c.corners[i].x) << "corner " << i;
            EXPECT_FLOAT_EQ(v.y, -300.0f) << "corner " << i;
            EXPECT_FLOAT_EQ(v.z, c.corners[i].z) << "corner " << i;
            EXPECT_NEAR(v.u, c.corners[i].u, 1e-6f) << "corner " << i;
            EXPECT_NEAR(v.v, c.corners[i].v, 1e-6f) << "corner " << i;
            EXPECT_EQ(v.color, 0xffffffffu) << "corner " << i;
        }
        EXPECT_EQ(last, "grey_8x8.jpg");
    }
}

TEST_F(CloudLayerTest, DrawnUnlitWithoutDepthWrappedAndSelectingItsTexture)
{
    // The states a previous pass could have left the other way.
    device.SetState(RenderState::ZEnable, true);
    device.SetState(RenderState::ZWriteEnable, true);
    device.SetState(RenderState::Lighting, true);
    device.SetState(RenderState::FogEnable, true);
    device.SetStage0(TextureStageState::AddressU, TextureAddress::Mirror);
    device.SetStage0(TextureStageState::AddressV, TextureAddress::Mirror);
    device.SetStage0(TextureStageState::ColorOp, TextureOp::Modulate);
    device.SetStage0(TextureStageState::AlphaOp, TextureOp::Modulate);
    device.SetStage0(TextureStageState::ColorArg1, TextureArg::Diffuse);
    device.SetStage0(TextureStageState::AlphaArg1, TextureArg::Diffuse);
    device.SetStage0(TextureStageState::MipFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::MinFilter, TextureFilter::Point);
    device.SetStage0(TextureStageState::MagFilter, TextureFilter::Point);
    std::string last;
    // The state recorded at the draw must show each value set above replaced by the layer's own.
    DrawCloudLayer(layer, device, sprites, last);
    ASSERT_EQ(device.draws.size(), 1u);
    const DeviceState& s = device.draws[0].state;
    EXPECT_EQ(s.Get(RenderState::ZEnable), 0u);
    EXPECT_EQ(s.Get(RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(s.Get(RenderState::Lighting), 0u);
    EXPECT_EQ(s.Get(RenderState::FogEnable), 0u);
    EXPECT_EQ(s.Get(TextureStageState::AddressU), static_cast<uint32_t>(TextureAddress::Wrap));
    EXPECT_EQ(s.Get(TextureStageState::AddressV), static_cast<uint32_t>(TextureAddress::Wrap));
    EXPECT_EQ(s.Get(TextureStageState::ColorOp), static_cast<uint32_t>(TextureOp::SelectArg1));
    EXPECT_EQ(s.Get(TextureStageState::AlphaOp), static_cast<uint32_t>(TextureOp::SelectArg1));
    EXPECT_EQ(s.Get(TextureStageState::ColorArg1), static_cast<uint32_t>(TextureArg::Texture));
    EXPECT_EQ(s.Get(TextureStageState::AlphaArg1), static_cast<uint32_t>(TextureArg::Texture));
    EXPECT_EQ(s.Get(TextureStageState::MipFilter), static_cast<uint32_t>(TextureFilter::Point));
    EXPECT_EQ(s.Get(TextureStageState::MinFilter), static_cast<uint32_t>(TextureFilter::Linear));
    EXPECT_EQ(s.Get(TextureStageState::MagFilter), static_cast<uint32_t>(TextureFilter::Linear));
    // The bound texture is the cache's slot 0 entry registered by the fixture.
    EXPECT_EQ(s.texture, sprites.Slot(0));
    EXPECT_NE(s.texture, nullptr);
}

TEST_F(CloudLayerTest, OffsetsDriftWithTimeAndStartAgainPastEitherEnd)
{
    struct Case {
        float startU, startV, speedU, speedV, dt, u, v;
    };
    // Each case gives start offsets, speeds and a time step; the expected value is start + speed *
    // dt, then wrapped. From 0 at speeds 0.01 and 0.02 over 2 s the results are 0.02 and 0.04.
    // From 0.995, u reaches 1.005 and wraps to 0. v at 0.01 - 0.02 = -0.01 wraps to 1. The last
    // case shows that the bounds 1 and 0 themselves are not wrapped.
    for (Case c : {Case{0.0f, 0.0f, 0.01f, 0.02f, 2.0f, 0.02f, 0.04f},
                   Case{0.995f, 0.5f, 0.01f, 0.02f, 1.0f, 0.0f, 0.52f},  // u passes 1: back to 0
                   Case{0.3f, 0.01f, 0.01f, -0.02f, 1.0f, 0.31f, 1.0f},  // v drops below 0: to 1
                   Case{1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f}}) {    // exactly 1 and 0 stay
        layer.offsetU = c.startU;
        layer.offsetV = c.startV;
        layer.speedU = c.speedU;
        layer.speedV = c.speedV;
        UpdateCloudLayer(layer, c.dt);
        EXPECT_NEAR(layer.offsetU, c.u, 1e-6f) << "from " << c.startU;
        EXPECT_NEAR(layer.offsetV, c.v, 1e-6f) << "from " << c.startV;
    }
}

TEST_F(CloudLayerTest, AroundAHiddenRectangleTheRestIsDrawnWithTheWholeQuadsTextureAndWinding)
{
    layer.offsetU = 0.25f;
    layer.offsetV = 0.6f;
    // The single-quad vertices are the reference for winding and texture mapping, and the
    // triangles around a hole must share both.
    const std::array<WorldVertex, 4> quad = CloudQuad(layer);
    // The strip's first triangle gives the winding seen from above.
    auto turn = [](const WorldVertex& a, const WorldVertex& b, const WorldVertex& c) {
        return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
    };
    // Sign of the 2D cross product on the x-z plane; every triangle below must give the same sign.
    const bool clockwise = turn(quad[0], quad[1], quad[2]) < 0.0f;
    // Texture coordinates run linearly from the quad's (-h, -h) corner.
    const WorldVertex& low = quad[3];
    // Rates of u per unit x and v per unit z across the 6000-wide quad: with offsets 0.25 and 0.6,
    // u gives (2.625 - 0.875) / 6000. Each vertex must lie on this same linear map so the pieces
    // join without seams.
    const float uPerX = (quad[0].u - low.u) / 6000.0f, vPerZ = (quad[0].v - low.v) / 6000.0f;

    struct Case {
        const char* name;
        PlaneRect hidden;
        double area; // of what is drawn
    };
    // Rectangles are x0, z0, x1, z1. The expected drawn area is the quad's 6000 x 6000 minus the
    // part of the hidden rectangle inside it. The edge case clips -2500 to the quad's -1950,
    // leaving 2950 x 1000 hidden; the outside case hides nothing and the last hides everything.
    const Case cases[] = {
        {"inside", {0, 500, 2000, 2500}, 6000.0 * 6000.0 - 2000.0 * 2000.0},
        {"over one edge", {-2500, 0, 1000, 1000}, 6000.0 * 6000.0 - 2950.0 * 1000.0},
        {"outside", {5000, 0, 6000, 1000}, 6000.0 * 6000.0},
        {"over all of it", {-3000, -3000, 5000, 5000}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<WorldVertex> triangles = CloudsAround(layer, c.hidden);
        // A triangle list must hold a whole number of triangles, zero included when all is hidden.
        ASSERT_EQ(triangles.size() % 3, 0u);
        double area = 0.0;
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const WorldVertex* v = &triangles[t];
            const float twice = turn(v[0], v[1], v[2]);
            EXPECT_EQ(twice < 0.0f, clockwise) << "triangle " << t / 3;
            // Half the absolute cross product is the triangle's area; the sum must match the
            // visible area within 1.
            area += std::abs(twice) / 2.0;
            const float cx = (v[0].x + v[1].x + v[2].x) / 3, cz = (v[0].z + v[1].z + v[2].z) / 3;
            // A triangle whose centroid lies strictly inside the hidden rectangle would cover part
            // of it; triangles along the hole's edge have their centroids outside.
            EXPECT_FALSE(cx > c.hidden.x0 && cx < c.hidden.x1 && cz > c.hidden.z0 && cz < c.hidden.z1)
                << "triangle " << t / 3 << " lies in the hidden part";
            for (int k = 0; k < 3; ++k) {
                // No vertex may leave the quad's extent of -1950..4050 in x.
                EXPECT_GE(v[k].x, -1950.0f);
                EXPECT_LE(v[k].x, 4050.0f);
                EXPECT_FLOAT_EQ(v[k].y, -300.0f);
                EXPECT_NEAR(v[k].u, low.u + (v[k].x - low.x) * uPerX, 1e-5f);
                EXPECT_NEAR(v[k].v, low.v + (v[k].z - low.z) * vPerZ, 1e-5f);
                EXPECT_EQ(v[k].color, 0xffffffffu);
            }
        }
        EXPECT_NEAR(area, c.area, 1.0);
    }
}

TEST_F(CloudLayerTest, AllOfItHiddenSendsNoDrawButLeavesItsStatesAndTexture)
{
    // Covers the whole quad with margin, so nothing is left to draw.
    const PlaneRect everything{-5000, -5000, 5000, 5000};
    std::string last;
    // The pointer argument is the hidden rectangle; other tests omit it and get the full quad.
    DrawCloudLayer(layer, device, sprites, last, &everything);
    EXPECT_TRUE(device.draws.empty());
    // Even without a draw, the texture, wrap addressing and depth state are set and the name is
    // updated.
    EXPECT_EQ(device.state.texture, sprites.Slot(0));
    EXPECT_EQ(device.state.Get(TextureStageState::AddressU), static_cast<uint32_t>(TextureAddress::Wrap));
    EXPECT_EQ(device.state.Get(RenderState::ZEnable), 0u);
    EXPECT_EQ(last, "grey_8x8.jpg");

    const PlaneRect part{0, 0, 100, 100};
    DrawCloudLayer(layer, device, sprites, last, &part);
    ASSERT_EQ(device.draws.size(), 1u);
    // A partial hole switches from the strip to a triangle list; a 100 x 100 hole inside the quad
    // gives eight triangles.
    EXPECT_EQ(device.draws[0].type, PrimitiveType::TriangleList);
    EXPECT_EQ(device.draws[0].primitiveCount, 8u);
}
