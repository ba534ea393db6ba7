/*
 * Checks the reading of lights text files. ReadLightsFile returns an optional LightsFile and fills
 * a reason string when the file cannot be read. ParseLights turns text straight into a LightsFile.
 * LoadLights applies a file to a recording device and a SceneLights. Fixture files sit under
 * FIXTURES_DIR, and the parse tests pin down integer bases, label length, the 9999 defaults and
 * float clamping.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "actors/lights_file.h"
#include "platform/message_box.h"
#include "platform/recording_device.h"
#include "render/scene_lights.h"

using namespace kollo2;

namespace {
std::string Fixture(const std::string& name) { return std::string(FIXTURES_DIR) + "/actors/lights/" + name; }

LightsFile Read(const std::string& name)
{
    std::string reason;
    std::optional<LightsFile> file = ReadLightsFile(Fixture(name), reason);
    // EXPECT rather than ASSERT, so a failed read prints the reason and the test still gets an
    // empty LightsFile to check against.
    EXPECT_TRUE(file.has_value()) << name << ": " << reason;
    return file.value_or(LightsFile{});
}

TEST(LightsFile, OnlyTheAmbientColourMakesNoLight)
{
    LightsFile file = Read("lights_ambient_only.txt");
    EXPECT_EQ(file.ambient, 0x00404040u);
    EXPECT_TRUE(file.lights.empty());
}

TEST(LightsFile, AFileEndingInALineBreakHasExactlyItsRecords)
{
    LightsFile file = Read("lights_two_lights.txt");
    EXPECT_EQ(file.ambient, 0xff202020u);
    ASSERT_EQ(file.lights.size(), 2u);
    const Light& point = file.lights[1];
    EXPECT_EQ(point.type, LightType::Point);
    // The fourth component is always expected as 0 because the file gives only three diffuse
    // values.
    EXPECT_EQ(point.diffuse, (ColorValue{0.8f, 0.6f, 0.4f, 0.0f})); // the alpha is not read
    EXPECT_EQ(point.position, Vector3(700, 50, 700));
    EXPECT_EQ(point.direction, Vector3(0, -1, 0));
    EXPECT_EQ(point.range, 350.0f);
    EXPECT_EQ(point.attenuation0, 1.0f);
}

TEST(LightsFile, ValuesOf9999KeepTheRecordDefaults)
{
    // The direction is derived from the position (0, 300, 400), whose length is 500, so the
    // direction is 300/500 = 0.6 in y and 400/500 = 0.8 in z.
    const Light light = Read("lights_two_lights.txt").lights[0];
    EXPECT_EQ(light.type, LightType::Directional);
    EXPECT_EQ(light.diffuse, (ColorValue{1, 1, 1, 0}));
    EXPECT_EQ(light.specular, (ColorValue{0.25f, 0, 0.75f, 0}));
    EXPECT_EQ(light.ambient, (ColorValue{0, 0.1f, 0, 0}));
    EXPECT_EQ(light.position, Vector3(0, 300, 400));
    EXPECT_FLOAT_EQ(light.direction.y, 0.6f); // the position normalised
    EXPECT_FLOAT_EQ(light.direction.z, 0.8f);
    EXPECT_EQ(light.range, 1000.0f);
    EXPECT_EQ(light.falloff, 0.0f); // read, never used
    EXPECT_EQ(light.attenuation0, 0.0f);
    EXPECT_EQ(light.attenuation1, 0.5f);
    EXPECT_EQ(light.theta, 0.3f);
    EXPECT_EQ(light.phi, 0.0f);
}

TEST(LightsFile, ARecordCutShortAddsNoLight)
{
    EXPECT_EQ(Read("lights_cut_short.txt").lights.size(), 1u);
}

TEST(LightsFile, AMissingFileIsNotALightsFile)
{
    std::string reason;
    EXPECT_FALSE(ReadLightsFile(Fixture("no_such_file.txt"), reason).has_value());
    EXPECT_EQ(reason, "No such file or directory");
}

TEST(LightsFile, IntegersDetectTheirBase)
{
    // Each case is just an ambient line, label A and one integer; the expected value shows how the
    // number's prefix picks hex, octal or decimal.
    const std::pair<const char*, PackedColor> cases[] = {
        {"A 0xFF404040", 0xff404040u}, {"A 0X1f", 31},  {"A 010", 8},    {"A 10", 10},  {"A +7", 7},
        {"A 09", 0},  // octal stops at the 9
        {"A 0x", 0},  // no hex digit: the 0 alone
        {"A x10", 0}, // unreadable
        {"A 123456789012345678", 123456789012345u & 0xffffffffu}, // 15 characters at most
    };
    for (auto [text, ambient] : cases)
        EXPECT_EQ(ParseLights(text).ambient, ambient) << text;
}

TEST(LightsFile, LabelsAreAtMost99Characters)
{
    // The 100th letter is read where the number should be.
    EXPECT_EQ(ParseLights(std::string(100, 'a') + " 16").ambient, 0u);
    // With 99 letters the label fits, so 16 is read as the number.
    EXPECT_EQ(ParseLights(std::string(99, 'a') + " 16").ambient, 16u);
}

TEST(LightsFile, FloatsAreClampedToTheFloatRange)
{
    // The direction 9999 0 0 keeps the default, which is the position (1, 0, 0) normalised. The
    // range 1e50 is beyond float and ends as the largest float. A0 is given in exponent form as
    // -25.
    std::string record = "A 0 T 1 D 1 1 1 1 S 0 0 0 0 A 0 0 0 0 P 1 0 0 D 9999 0 0 R 1e50 F 0 A0 -2.5e1 A1 0 A2 0 T 0 P 0";
    LightsFile file = ParseLights(record);
    ASSERT_EQ(file.lights.size(), 1u);
    EXPECT_EQ(file.lights[0].range, std::numeric_limits<float>::max());
    EXPECT_EQ(file.lights[0].attenuation0, -25.0f);
    EXPECT_EQ(file.lights[0].direction, Vector3(1, 0, 0));
}

TEST(LoadLights, ReplacesTheSceneLightsAndSetsTheAmbientColour)
{
    // Three point lights are set up first and the recorded calls cleared, so only the calls
    // LoadLights makes are compared.
    RecordingDevice device;
    SceneLights lights;
    for (int i = 0; i < 3; ++i)
        lights.AddLight(device, InitLightRecord(LightType::Point, 1, 1, 1));
    device.calls.clear();

    LoadLights(Fixture("lights_two_lights.txt"), device, lights);
    // The three old lights are switched off in order, then each new light is set and enabled. The
    // last expected entry is taken from the device itself, so its exact text is checked separately
    // below.
    EXPECT_EQ(device.calls, (std::vector<std::string>{"LightEnable 0 0", "LightEnable 1 0", "LightEnable 2 0",
                                                      "SetLight 0", "LightEnable 0 1", "SetLight 1",
                                                      "LightEnable 1 1", device.calls.back()}));
    ASSERT_EQ(lights.Count(), 2u);
    EXPECT_EQ(device.state.lights[1].light.range, 350.0f);
    EXPECT_EQ(device.state.Get(RenderState::Ambient), 0xff202020u);
    EXPECT_EQ(device.calls.back().rfind("SetRenderState", 0), 0u);
}

TEST(LoadLights, AMissingFileEndsTheProgramWithStatus1NamingTheFileAndTheReason)
{
    // With message boxes off, the failure text is what EXPECT_EXIT matches on the child's stderr.
    SetMessageBoxesShown(false);
    RecordingDevice device;
    SceneLights lights;
    // The regex escapes the dot in the file name; the message names the path, the failure and the
    // system reason.
    EXPECT_EXIT(LoadLights(Fixture("no_such_file.txt"), device, lights), testing::ExitedWithCode(1),
                "/actors/lights/no_such_file\\.txt: the lights file cannot be read: No such file or directory");
}
} // namespace
