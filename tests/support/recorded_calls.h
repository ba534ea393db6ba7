#pragma once
// Counting what a recording device was asked to do.
#include <algorithm>
#include <string>

#include "platform/recording_device.h"

namespace kollo2 {

// The recorded calls that begin with the prefix: "CreateTexture", "SetTexture 0",
// "LightEnable 2 0".
inline long CountCalls(const RecordingDevice& device, const std::string& prefix)
{
    return std::count_if(device.calls.begin(), device.calls.end(),
                         [&](const std::string& call) { return call.starts_with(prefix); });
}

} // namespace kollo2
