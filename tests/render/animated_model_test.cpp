// Sequences, frames, controllers, blends and skins of an animated model.
#include <gtest/gtest.h>

#include "platform/recording_device.h"
#include "render/animated_model.h"
#include "support/studio_test_support.h"

using namespace kollo2;

using namespace testmodel;

namespace {

// Attach resets file_ and model_, so a reference returned by an earlier Attach dangles once Attach
// is called again.
class AnimatedModelTest : public testing::Test {
protected:
    // Builds, reads and attaches the model.
    AnimatedModel& Attach(const Model& recipe)
    {
        file_ = folder_.Read(recipe);
        model_ = std::make_unique<AnimatedModel>();
        // Places the model at (1, 2, 3), which the first test reads back as motion.position.
        model_->Initialise(device_, *file_, 1.0f, 2.0f, 3.0f);
        return *model_;
    }

    static Model WithSequences()
    {
        Model m = SimpleModel();
        Sequence run = m.sequences[0];
        run.label = "run";
        // A one-frame sequence, so the tests can check that such a sequence never moves off frame
        // 0.
        run.frames = 1;
        run.fps = 30.0f;
        Sequence idle = m.sequences[0];
        idle.label = "idle"; // second, so Initialise must find it by name
        idle.frames = 11;
        idle.fps = 10.0f;
        m.sequences = {run, idle};
        return m;
    }

    RecordingDevice device_;
    ScratchFolder folder_;
    std::unique_ptr<ModelFile> file_;
    std::unique_ptr<AnimatedModel> model_;
};

} // namespace

TEST_F(AnimatedModelTest, InitialisePlacesTheModelOnIdleWithABuffer)
{
    AnimatedModel& m = Attach(WithSequences());
    EXPECT_EQ(m.modelName, "test.mdl");
    EXPECT_EQ(m.sequence, 1);
    EXPECT_EQ(m.sequenceName, "idle");
    EXPECT_TRUE(m.visible);
    EXPECT_EQ(m.motion.position, Vector3(1, 2, 3));
    EXPECT_EQ(m.scale, Vector3(1, 1, 1));
    ASSERT_TRUE(m.vertexBuffer);
    EXPECT_EQ(m.vertexBuffer->SizeInBytes(), 72000u);
}

TEST_F(AnimatedModelTest, ElevenFramesAtTenPerSecondWrapOnlyOnTheTenthStep)
{
    AnimatedModel& m = Attach(WithSequences());
    for (int call = 1; call <= 10; ++call) {
        m.AdvanceFrame(0.1f);
        // Each 0.1 s step at 10 frames per second adds one frame: steps 1 to 9 land on frames 1 to
        // 9, and the tenth, reaching 10, goes back to 0 and sets wrapped for that step only.
        float expected = call < 10 ? static_cast<float>(call) : 0.0f;
        EXPECT_FLOAT_EQ(m.frame, expected) << "call " << call;
        EXPECT_EQ(m.wrapped, call == 10) << "call " << call;
    }
}

TEST_F(AnimatedModelTest, LongStepsAreCappedAndOneFrameSequencesStayAtZero)
{
    AnimatedModel& m = Attach(WithSequences());
    // Half a second at 10 frames per second would be five frames, yet the frame moves by only one.
    m.AdvanceFrame(0.5f);
    EXPECT_FLOAT_EQ(m.frame, 1.0f);
    // run has one frame, so each step leaves it at 0 and never reports a wrap.
    m.SelectSequence("run");
    for (int i = 0; i < 5; ++i) {
        m.AdvanceFrame(0.1f);
        EXPECT_EQ(m.frame, 0.0f);
        EXPECT_FALSE(m.wrapped);
    }
}

TEST_F(AnimatedModelTest, SelectingRestartsAndUnknownNamesChangeNothing)
{
    AnimatedModel& m = Attach(WithSequences());
    m.AdvanceFrame(0.1f);
    m.AdvanceFrame(0.1f);
    // Selecting the sequence already playing still restarts it at frame 0.
    m.SelectSequence("idle");
    EXPECT_EQ(m.frame, 0.0f);
    m.AdvanceFrame(0.1f);
    m.SelectSequence("Idle"); // names match exactly
    EXPECT_FLOAT_EQ(m.frame, 1.0f);
    EXPECT_EQ(m.sequenceName, "idle");
}

// One case: the controller's type and range, the value passed in, the expected 0 to 255 setting,
// and the value that setting stands for.
struct ControllerCase {
    int type;
    float start, end;
    float value;
    int setting;
    float represented;
};

class ControllerTest : public AnimatedModelTest, public testing::WithParamInterface<ControllerCase> {};

TEST_P(ControllerTest, ValueBecomesASettingAndComesBackAsRepresented)
{
    ControllerCase c = GetParam();
    Model recipe = SimpleModel();
    // The case's type and range become the recipe's only controller, addressed below as controller
    // 2.
    recipe.controllers = {{0, c.type, c.start, c.end, 2}};
    AnimatedModel& m = Attach(recipe);
    EXPECT_NEAR(m.SetController(2, c.value), c.represented, 1e-3);
    EXPECT_EQ(m.controllers[2], c.setting);
}

// A setting is the value's place in the range scaled to 0 to 255: for RotateY from -45 to 45, 0
// lies halfway, 127.5, kept as 127 and read back as -45 + 127 * 90 / 255, about -0.18.
INSTANTIATE_TEST_SUITE_P(
    Studio, ControllerTest,
    testing::Values(
        // A full turn wraps 370 to 10 and -10 to 350.
        ControllerCase{studio::RotateZ, 0, 360, 370, 7, 7 * 360 / 255.0f},
        ControllerCase{studio::RotateZ, 0, 360, -10, 247, 247 * 360 / 255.0f},
        // Under a full turn, 200 is taken as -160: below the range, setting 0.
        ControllerCase{studio::RotateY, -45, 45, 200, 0, -45},
        ControllerCase{studio::RotateY, -45, 45, 0, 127, -45 + 127 * 90 / 255.0f},
        // A reversed rotation range negates the value: 30 is taken as -30, the end.
        ControllerCase{studio::RotateX, 30, -30, 30, 255, -30},
        // Movement is not wrapped; above the range clamps to 255.
        ControllerCase{studio::MoveX, 0, 10, 370, 255, 10},
        // A zero-width range clamps instead of failing: above it 255, at it
        // (0 / 0, not a number) 0.
        ControllerCase{studio::MoveX, 5, 5, 7, 255, 5}, ControllerCase{studio::MoveX, 5, 5, 5, 0, 5}));

TEST_F(AnimatedModelTest, MouthUsesSixtyFourStepsAndMissingControllersChangeNothing)
{
    Model recipe = SimpleModel();
    recipe.controllers = {{0, studio::RotateZ, 0, 30, studio::MouthController}};
    AnimatedModel& m = Attach(recipe);
    // The mouth range 0 to 30 is split into 64 steps: 15 is half, giving 32, which stands for
    // exactly 15.
    EXPECT_NEAR(m.SetMouth(15), 15, 1e-4);
    EXPECT_EQ(m.mouth, 32);
    // No controller 0: the value comes back unchanged and no setting moves.
    EXPECT_EQ(m.SetController(0, 42.0f), 42.0f); // no controller 0
    EXPECT_EQ(m.controllers, (std::array<uint8_t, 4>{0, 0, 0, 0}));

    AnimatedModel& plain = Attach(SimpleModel());
    // This model has no mouth controller: mouth is set back to 0 and the value is returned as
    // given.
    plain.mouth = 9;
    EXPECT_EQ(plain.SetMouth(15), 15);
    EXPECT_EQ(plain.mouth, 0);
}

TEST_F(AnimatedModelTest, BlendingFollowsTheCurrentSequenceAndUpdateResetsIt)
{
    Model recipe = SimpleModel();
    recipe.sequences[0].blends = 2;
    recipe.sequences[0].blendType = {studio::RotateX, 0};
    recipe.sequences[0].blendStart = {-90, 0};
    recipe.sequences[0].blendEnd = {90, 0};
    AnimatedModel& m = Attach(recipe);
    // Range -90 to 90: 0 lies halfway at 127.5, kept as 127.
    EXPECT_NEAR(m.SetBlending(0, 0.0f), -90 + 127 * 180 / 255.0f, 1e-3);
    EXPECT_EQ(m.blending[0], 127);
    EXPECT_EQ(m.SetBlending(1, 33.0f), 33.0f); // blend 1 unused
    m.SetBlending(0, 90.0f);
    EXPECT_EQ(m.blending[0], 255);
    m.motion.linearSpeed = 100;
    m.motion.linearDirection = {1, 0, 0};
    m.countdowns[3].Start(1.0f, 0);
    // A quarter second at speed 100 along x moves the origin 25 from x = 1, and countdown 3 falls
    // from 1 to 0.75; blend 0 goes back to 127.
    m.UpdateModel(0.25f);
    EXPECT_EQ(m.blending[0], 127);
    EXPECT_FLOAT_EQ(m.origin.x, 1 + 25);
    EXPECT_EQ(m.origin, m.motion.position);
    EXPECT_FLOAT_EQ(m.countdowns[3].value, 0.75f);
}

TEST_F(AnimatedModelTest, SkinsUpToTheFamilyCountAreTaken)
{
    Model recipe = SimpleModel();
    recipe.textures.push_back(testmodel::Texture{"other.bmp"});
    recipe.skinFamilies = {{0}, {1}};
    AnimatedModel& m = Attach(recipe);
    EXPECT_EQ(m.SetSkin(1), 1);
    EXPECT_EQ(m.SetSkin(2), 2); // equal to the count: kept, and draws family 0
    // Above the count the call changes nothing and returns the skin already set.
    EXPECT_EQ(m.SetSkin(3), 2);
}
