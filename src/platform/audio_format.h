#pragma once
#include <cstdint>

namespace kollo2 {

// The format block of a PCM sound as a WAV file describes it.
struct PcmFormat {
    static constexpr uint16_t PcmTag = 1;
    static constexpr uint16_t ExtensibleTag = 0xfffe;

    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraBytes = 0;
    // For the extensible tag: the tag inside its sub-format identifier.
    uint16_t subFormatTag = 0;

    bool IsPcm() const { return tag == PcmTag || (tag == ExtensibleTag && subFormatTag == PcmTag); }
    uint32_t FrameBytes() const { return uint32_t(channels) * (bitsPerSample / 8u); }
};

} // namespace kollo2
