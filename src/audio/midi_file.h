#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kollo2 {

// What a Standard MIDI File holds, as far as the music player and the
// developer tools care: it is checked before the synthesiser gets it, so a
// broken track is noticed when it is loaded rather than by a silent stop.
struct MidiSummary {
    struct Instrument {
        int channel = 0; // 0..15; channel 9 is the General MIDI drum kit
        int program = 0; // 0..127
        bool operator==(const Instrument&) const = default;
    };

    int format = 0;
    int declaredTracks = 0;
    int division = 0;
    double durationSeconds = 0.0;
    // Program changes in the order they first appear, each pair once.
    std::vector<Instrument> instruments;
    bool usesDrums = false;
};

constexpr size_t MaxMidiFileBytes = 4u * 1024u * 1024u;

bool ReadMidi(std::span<const uint8_t> file, MidiSummary& summary, std::string& error);
bool ReadMidiFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

// The General MIDI family of a program (0..127), e.g. "Piano", "Bass".
const char* GeneralMidiFamily(int program);

} // namespace kollo2
