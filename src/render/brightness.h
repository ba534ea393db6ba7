#pragma once
// Brightness works through the device gamma ramp: entry i is i times the
// brightness byte, the same for red, green and blue (0 gives a black screen).
#include <cstdint>

#include "platform/device.h"

namespace kollo2 {

GammaRamp BrightnessRamp(uint8_t brightness);

// The caller keeps the byte as the active brightness.
void SetBrightness(Device& device, uint8_t brightness);

} // namespace kollo2
