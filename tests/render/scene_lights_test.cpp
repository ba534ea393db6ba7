/*
 * Checks SceneLights, which keeps a list of lights whose places in the list are also their device
 * slots. Adding a light sets its slot and enables it. UpdateLights drops entries that are no
 * longer alive, moves the later ones down, sends them to their new slots and disables the slot
 * left free at the top. Blast flashes shrink as time passes and remove themselves. The recording
 * device logs every call and keeps the state those calls leave behind.
 */
#include <gtest/gtest.h>

#include "platform/recording_device.h"
#include "render/scene_lights.h"
#include "support/recorded_calls.h"

using namespace kollo2;

namespace {
// The x coordinate tells static lights apart once they move between slots.
Light StaticLight(float x) { return InitLightRecord(LightType::Directional, x, 100, 0); }

TEST(SceneLights, InitialisedRecordIsWhiteWithRange1000AndNormalisedDirection)
{
    // The direction (3, 0, 4) has length 5, so it is stored as (0.6, 0, 0.8).
    Light light = InitLightRecord(LightType::Point, 3, 0, 4);
    EXPECT_EQ(light.diffuse, (ColorValue{1, 1, 1, 0}));
    EXPECT_FLOAT_EQ(light.direction.x, 0.6f);
    EXPECT_FLOAT_EQ(light.direction.z, 0.8f);
    EXPECT_EQ(light.range, 1000.0f);
    EXPECT_EQ(light.attenuation0, 0.0f);
}

TEST(SceneLights, AddLightSetsAndEnablesItsSlot)
{
    RecordingDevice device;
    SceneLights lights;
    lights.AddLight(device, StaticLight(1));
    lights.AddLight(device, StaticLight(2));
    // Each new light takes the next free slot, which equals the count before it was added.
    EXPECT_EQ(device.calls, (std::vector<std::string>{"SetLight 0", "LightEnable 0 1", "SetLight 1", "LightEnable 1 1"}));
    EXPECT_EQ(device.state.lights[1].light.position.x, 2.0f);
}

TEST(SceneLights, RemovingTheSecondOfThreeDisablesSlot2AndMovesTheThird)
{
    RecordingDevice device;
    SceneLights lights;
    for (float x : {1.0f, 2.0f, 3.0f})
        lights.AddLight(device, StaticLight(x));
    device.Reset();
    // Marking the light dead changes nothing at once; the next update removes it.
    lights[1].alive = false;
    lights.UpdateLights(device, 0.01f);
    ASSERT_EQ(lights.Count(), 2u);
    EXPECT_EQ(device.state.LightEnabled(2), false);
    // The third light moves into slot 1, and slot 2 is switched off exactly once.
    EXPECT_EQ(device.state.lights[1].light.position.x, 3.0f);
    EXPECT_EQ(CountCalls(device, "LightEnable 2 0"), 1);
}

TEST(SceneLights, ThreeFlashesOverFourStaticLightsDropTheFirstFlash)
{
    RecordingDevice device;
    SceneLights lights;
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f})
        lights.AddLight(device, StaticLight(x));
    for (float x : {10.0f, 20.0f, 30.0f})
        lights.AddBlastFlash(device, {x, 0, 0});
    ASSERT_EQ(lights.Count(), 7u);
    // With seven entries, the first flash, at index 4, is already dead once the third flash
    // arrives.
    EXPECT_FALSE(lights[4].alive);
    lights.UpdateLights(device, 0.01f);
    ASSERT_EQ(lights.Count(), 6u);
    EXPECT_EQ(lights[4].record.position.x, 20.0f);
    EXPECT_EQ(lights[5].record.position.x, 30.0f);
    // After the update, the six remaining lights fill slots 0 to 5 and slot 6 is off.
    EXPECT_FALSE(device.state.LightEnabled(6));
    EXPECT_EQ(device.state.lights[5].light.position.x, 30.0f);
}

TEST(SceneLights, FlashShrinksLinearlyAndDisappearsAfterOneAndAHalfSeconds)
{
    RecordingDevice device;
    SceneLights lights;
    lights.AddBlastFlash(device, {100, 20, 140});
    EXPECT_EQ(lights[0].record.range, 400.0f);
    EXPECT_EQ(lights[0].record.diffuse, (ColorValue{255, 100, 100, 0}));
    EXPECT_FLOAT_EQ(lights[0].record.attenuation0, 0.1f);
    for (int i = 0; i < 3; ++i)
        lights.UpdateLights(device, 0.25f);
    // Three quarter-second updates take 250 off the starting range of 400.
    EXPECT_FLOAT_EQ(lights[0].record.range, 150.0f);
    EXPECT_FLOAT_EQ(device.state.lights[0].light.range, 150.0f); // re-sent because it changed
    for (int i = 0; i < 3; ++i)
        lights.UpdateLights(device, 0.25f);
    // After six updates, one and a half seconds in all, the flash is gone and its slot is off.
    EXPECT_EQ(lights.Count(), 0u);
    EXPECT_FALSE(device.state.LightEnabled(0));
}

TEST(SceneLights, RemoveAllDisablesEverySlotInUse)
{
    RecordingDevice device;
    SceneLights lights;
    lights.AddLight(device, StaticLight(1));
    lights.AddLight(device, StaticLight(2));
    device.Reset();
    lights.RemoveAllLights(device);
    // One disable call is made for each slot in use, in slot order.
    EXPECT_EQ(device.calls, (std::vector<std::string>{"LightEnable 0 0", "LightEnable 1 0"}));
    EXPECT_EQ(lights.Count(), 0u);
    lights.RemoveAllLights(device); // safe when empty
}
} // namespace
