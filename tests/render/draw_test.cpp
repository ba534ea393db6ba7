// Posing and drawing on the recording device: bone transforms against an
// independent calculation, triangle order, lighting, skins and textures.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/recording_device.h"
#include "render/animated_model.h"
#include "render/texture_cache.h"
#include "support/expected_states.h"
#include "support/studio_test_support.h"
#include "support/vector_expect.h"

using namespace kollo2;

using namespace testmodel;

namespace {

class DrawTest : public testing::Test {
protected:
    AnimatedModel& Attach(const Model& recipe)
    {
        file_ = folder_.Read(recipe);
        model_ = std::make_unique<AnimatedModel>();
        model_->Initialise(device_, *file_, 0, 0, 0);
        return *model_;
    }
    void Draw()
    {
        device_.Reset();
        model_->DrawModel(device_, textures_);
    }
    // One mesh with one command whose vertices a..e carry s = 0..4 (u = s on a
    // texture 1 texel wide), so the drawn u values spell the corner order.
    static Model LetterModel(bool fan)
    {
        Model m = SimpleModel();
        m.textures[0].width = 1;
        Mesh& mesh = m.bodyParts[0].subModels[0].meshes[0];
        mesh.commands = {{fan, {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}}}};
        return m;
    }
    std::string Corners(const RecordedDraw& draw) const
    {
        std::string order;
        for (size_t i = 0; i < draw.VertexCount(); ++i)
            order += static_cast<char>('a' + std::lround(draw.Vertex<WorldVertex>(i).u));
        return order;
    }

    RecordingDevice device_;
    TextureCaches textures_;
    ScratchFolder folder_;
    std::unique_ptr<ModelFile> file_;
    std::unique_ptr<AnimatedModel> model_;
};

// Rotation about one axis, as a right-handed 3 x 3 matrix applied to columns.
Vector3 Rotate(int axis, float angle, const Vector3& v)
{
    float c = std::cos(angle), s = std::sin(angle);
    switch (axis) {
    case 0: return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
    case 1: return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
    default: return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
    }
}

} // namespace

TEST_F(DrawTest, StripsAndFansExpandInTheModelCompilersCornerOrder)
{
    Attach(LetterModel(false));
    Draw();
    ASSERT_EQ(device_.draws.size(), 1u);
    EXPECT_EQ(device_.draws[0].type, PrimitiveType::TriangleList);
    EXPECT_EQ(Corners(device_.draws[0]), "bcadecbdc");

    Attach(LetterModel(true));
    Draw();
    ASSERT_EQ(device_.draws.size(), 1u);
    EXPECT_EQ(Corners(device_.draws[0]), "bcacdadea");
}

// The posed vertex of a child bone, worked out here with plain rotation
// matrices from the stream values: a wrong parent order, quaternion sign or
// axis order moves it.
TEST_F(DrawTest, PosedVertexMatchesAnIndependentCalculation)
{
    Model recipe = SimpleModel();
    recipe.bones[0].values = {10, 0, 0, 0, 0, 0};
    recipe.bones[0].scales = {1, 1, 1, 0.01f, 0.01f, 0.01f};
    recipe.bones[1].values = {5, 0, 0, 0.3f, 0.2f, 0};
    recipe.sequences[0].frames = 3;
    Animate(recipe.sequences[0], 0, 5, RunCells(3, 3, {0, 100, 100})); // root turns 0 -> 1 radian about z
    Animate(recipe.sequences[0], 1, 1, RunCells(2, 3, {0, 4}));        // arm slides 0 -> 4 along y
    recipe.bodyParts[0].subModels[0].vertices[4] = {1, 2, 3};          // on the arm
    AnimatedModel& m = Attach(recipe);

    for (float frame : {0.0f, 0.5f, 1.0f}) {
        m.frame = frame;
        Draw();
        ASSERT_EQ(device_.draws.size(), 1u);
        const WorldVertex& e = device_.draws[0].Vertex<WorldVertex>(4); // corner e of (d, e, c)
        float rootAngle = std::min(frame, 1.0f);
        Vector3 arm = Rotate(1, 0.2f, Rotate(0, 0.3f, {1, 2, 3})) + Vector3(5, 4 * frame, 0);
        Vector3 expected = Rotate(2, rootAngle, arm) + Vector3(10, 0, 0);
        ExpectNear({e.x, -e.y, e.z}, expected, 1e-3f, "vertex on the arm");
        // The attachment on the arm follows the same transforms, before the mirror.
        Vector3 attach = Rotate(2, rootAngle, Rotate(1, 0.2f, Rotate(0, 0.3f, {1, 2, 3})) + Vector3(5, 4 * frame, 0)) +
                         Vector3(10, 0, 0);
        ExpectNear(m.attachments[0], attach, 1e-3f, "attachment");
    }
}

TEST_F(DrawTest, MotionBoneLosesTheSuppressedMovement)
{
    Model recipe = SimpleModel();
    recipe.bones[0].values = {7, 8, 9, 0, 0, 0};
    recipe.sequences[0].motionType = studio::MoveX | studio::MoveZ;
    recipe.attachments = {{0, {0, 0, 0}}};
    AnimatedModel& m = Attach(recipe);
    Draw();
    ExpectNear(m.attachments[0], {0, 8, 0}, 1e-3f, "root keeps only y");
}

TEST_F(DrawTest, TwoBlendsMixByTheBlendSetting)
{
    Model recipe = SimpleModel();
    recipe.sequences[0].blends = 2;
    recipe.sequences[0].blendType = {studio::RotateX, 0};
    recipe.sequences[0].blendEnd = {255, 0};
    recipe.attachments = {{0, {0, 0, 0}}};
    Animate(recipe.sequences[0], 0, 0, RunCells(1, 1, {0}), 0);
    Animate(recipe.sequences[0], 0, 0, RunCells(1, 1, {10}), 1);
    AnimatedModel& m = Attach(recipe);
    for (int setting : {0, 51, 255}) {
        m.blending[0] = static_cast<uint8_t>(setting);
        Draw();
        EXPECT_NEAR(m.attachments[0].x, 10 * setting / 255.0f, 1e-4) << setting;
    }
}

TEST_F(DrawTest, StatesTextureAndLightFollowTheMeshTexture)
{
    Model recipe = SimpleModel();
    // The height of "other.bmp", 1, lies 8 bytes before the skin table: skin
    // -4 read as a family would name texture 1.
    recipe.textures = {testmodel::Texture{"skin.bmp"}, testmodel::Texture{"other.bmp", studio::FlatShading, 64, 1}};
    recipe.skinFamilies = {{0}, {1}};
    AnimatedModel& m = Attach(recipe);
    auto texture = std::make_unique<RecordingTexture>(4, 4, 1);
    const kollo2::Texture* other = texture.get();
    textures_.model.Append("skin.bmp", nullptr);
    textures_.model.Append("other.bmp", std::move(texture));

    Draw();
    ASSERT_EQ(device_.draws.size(), 1u);
    const RecordedDraw& draw = device_.draws[0];
    EXPECT_EQ(draw.state.texture, nullptr);
    EXPECT_EQ(textures_.lastTextureName, "skin.bmp");
    // Normal 0 faces the light (0, 0, 1 against a light along -z), normal 1 away.
    EXPECT_EQ(draw.Vertex<WorldVertex>(2).color, MakeColor(255, 224, 224, 224)); // corner a, normal 0
    EXPECT_EQ(draw.Vertex<WorldVertex>(1).color, MakeColor(255, 32, 32, 32));    // corner c, normal 1
    ExpectStates(draw.state, {{RenderState::ZEnable, true},
                              {RenderState::ZWriteEnable, true},
                              {RenderState::AlphaBlendEnable, false},
                              {RenderState::AlphaTestEnable, false},
                              {RenderState::DitherEnable, true},
                              {TextureStageState::ColorOp, TextureOp::SelectArg1},
                              {TextureStageState::MipFilter, TextureFilter::Linear}});
    EXPECT_EQ(device_.state.world, Matrix4::Identity());

    m.SetSkin(1);
    Draw();
    ASSERT_EQ(device_.draws.size(), 1u);
    EXPECT_EQ(device_.draws[0].state.texture, other);
    EXPECT_EQ(textures_.lastTextureName, "other.bmp");
    EXPECT_EQ(device_.draws[0].Vertex<WorldVertex>(0).color, MakeColor(255, 185, 185, 185)); // flat shading

    // The family count itself and any negative number draw the first row.
    for (int skin : {2, -1, -4}) {
        m.skin = skin;
        textures_.lastTextureName.clear();
        Draw();
        EXPECT_EQ(textures_.lastTextureName, "skin.bmp") << "skin " << skin;
        ASSERT_EQ(device_.draws.size(), 1u) << "skin " << skin;
        EXPECT_EQ(device_.draws[0].state.texture, nullptr) << "skin " << skin;
    }
}

TEST_F(DrawTest, ChromeMeshesDrawNothingButInvisibleModelsTouchNothing)
{
    Model recipe = SimpleModel();
    recipe.textures[0].flags = studio::Chrome;
    AnimatedModel& m = Attach(recipe);
    Draw();
    EXPECT_TRUE(device_.draws.empty());
    EXPECT_FALSE(device_.calls.empty());
    m.visible = false;
    Draw();
    EXPECT_TRUE(device_.calls.empty());
}

TEST_F(DrawTest, WorldMatrixStandsTheModelUpAtItsPlace)
{
    AnimatedModel& m = Attach(SimpleModel());
    m.motion.position = {100, 20, 300};
    m.scale = {2, 2, 2};
    m.SetController(0, 0); // keeps the pose
    device_.Reset();
    m.DrawModel(device_, textures_);
    // The first SetTransform is the world of this draw.
    ASSERT_FALSE(device_.draws.empty());
    Matrix4 world = device_.draws[0].state.world;
    // Model x stays the side axis, model z (after the two turns) points up.
    Vector3 up = world.TransformNormal({0, 0, 1});
    EXPECT_NEAR(up.y, 2.0f, 1e-2);
    Vector3 at = world.TransformCoord({0, 0, 0});
    ExpectNear(at, {100, 20, 300}, 1e-3f, "origin");
}
