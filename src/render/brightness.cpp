/*
 * Builds a gamma ramp that scales every level linearly by the brightness byte and gives it to the
 * device. For example, brightness 128 maps level 255 to 32640.
 */
#include "render/brightness.h"

namespace kollo2 {

GammaRamp BrightnessRamp(uint8_t brightness)
{
    GammaRamp ramp;
    for (int i = 0; i < 256; ++i) {
        auto level = static_cast<uint16_t>(i * brightness);
        ramp.red[i] = ramp.green[i] = ramp.blue[i] = level;
    }
    return ramp;
}

void SetBrightness(Device& device, uint8_t brightness) { device.SetGammaRamp(BrightnessRamp(brightness)); }

} // namespace kollo2
