#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio_format.h"

namespace kollo2 {

// Samples in the mixer's own format: interleaved stereo floats at the mixer's
// rate. Every effect is converted once at load; its buffers share one copy.
struct MixSamples {
    std::vector<float> stereo;

    size_t FrameCount() const { return stereo.size() / 2; }
};

// Converts 8- or 16-bit, mono or stereo PCM at any rate to the mixer format
// (linear interpolation between source samples). The format must be PCM with
// 1 or 2 channels and 8 or 16 bits; anything else gives an empty result.
std::shared_ptr<const MixSamples> ConvertToMix(const PcmFormat& format, std::span<const uint8_t> data,
                                               int mixRate);

} // namespace kollo2
