#pragma once
// Colours kept as floats 0..255 become vertex colours by truncation, each
// component cut to its low 8 bits.
#include <cstdint>

#include "platform/device.h"

namespace kollo2 {

inline PackedColor TruncatedColor(float red, float green, float blue, float alpha)
{
    auto channel = [](float c) { return static_cast<uint32_t>(static_cast<int32_t>(c)); };
    return MakeColor(channel(alpha), channel(red), channel(green), channel(blue));
}

} // namespace kollo2
