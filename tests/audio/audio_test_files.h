#pragma once
// Small WAV and MIDI files made in memory for the audio tests.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audio_test {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint32_t v);
void Put32(Bytes& b, uint32_t v);

struct Chunk {
    std::string id;
    Bytes payload;
    // A size written in the header other than the payload's own (hostile or cut files).
    std::optional<uint32_t> declaredSize;
};

Bytes Riff(const std::vector<Chunk>& chunks);
// A "fmt " payload; extra, when given, is written after a 16-bit count of its bytes.
Bytes FmtPayload(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                 const std::optional<Bytes>& extra = std::nullopt);
// A PCM WAV with one "fmt " and one "data" chunk.
Bytes SimpleWav(uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& data);
// 16-bit mono samples of a constant value (easy to find again in a mix).
Bytes ConstantPcm16(size_t frames, int16_t value);

// Standard MIDI File, format 0, 96 ticks a quarter note: a program change, then
// `quarters` quarter notes of middle C on channel 0 (at 120 beats a minute one
// quarter note is half a second).
Bytes TinyMidi(int quarters, int program = 0, std::optional<uint32_t> tempo = std::nullopt);

// The first General MIDI SoundFont installed, empty when there is none.
std::string FindSoundFont();

} // namespace audio_test
