/*
 * Reads the game's lights1.txt through ReadLightsFile and checks that it yields exactly two
 * directional lights, both pointing downward, and an ambient colour whose red, green and blue bits
 * are not all zero.
 */
#include <gtest/gtest.h>

#include "actors/lights_file.h"

using namespace kollo2;

namespace {
TEST(ShippedLights, TheGamesLightsFileGivesItsLightsAndAnAmbientColour)
{
    std::string reason;
    std::optional<LightsFile> file = ReadLightsFile(std::string(DATA_DIR) + "/lights1.txt", reason);
    ASSERT_TRUE(file.has_value()) << reason;
    EXPECT_NE(file->ambient & 0x00ffffffu, 0u); // a black ambient would leave shadowed sides unreadable
    ASSERT_EQ(file->lights.size(), 2u);
    for (const Light& light : file->lights) {
        EXPECT_EQ(light.type, LightType::Directional);
        EXPECT_LT(light.direction.y, 0.0f) << "the scene is lit from above";
    }
}
} // namespace
