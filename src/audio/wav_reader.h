#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio_format.h"

namespace kollo2 {

// A WAV file as the sound bank needs it: the format and the sample bytes of the
// "data" chunk.
struct WavSound {
    PcmFormat format;
    // Exactly the size the "data" chunk declares; when the file ends early the
    // rest is silence (128 for 8-bit samples, 0 otherwise).
    std::vector<uint8_t> data;
    // How many of those bytes were really in the file.
    size_t storedBytes = 0;

    double DurationSeconds() const;
};

// Effects are short; longer sounds are refused so that a hostile size in a
// chunk header cannot make the reader (or the conversion after it) allocate
// without bound.
constexpr double MaxWavSeconds = 30.0;
constexpr size_t MaxWavFileBytes = 64u * 1024u * 1024u;

// Reads a RIFF "WAVE" file from memory: the "fmt " chunk (with its extra format
// bytes) and the "data" chunk in any order, other chunks skipped. Only PCM of
// 1 or 2 channels and 8 or 16 bits is accepted. On failure returns false and
// says why in error.
bool ReadWav(std::span<const uint8_t> file, WavSound& sound, std::string& error);
bool ReadWavFile(const std::string& path, WavSound& sound, std::string& error);

} // namespace kollo2
