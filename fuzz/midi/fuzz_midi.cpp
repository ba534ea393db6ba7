// libFuzzer target for the MIDI reader the music player runs on every track
// before the synthesiser gets it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>

#include "audio/midi_file.h"

using namespace kollo2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    MidiSummary summary;
    std::string error;
    if (!ReadMidi({bytes, size}, summary, error))
        return 0;
    // What a successful read promises, checked so that a broken promise is a crash.
    if (!std::isfinite(summary.durationSeconds) || summary.durationSeconds < 0.0)
        std::abort();
    std::set<std::pair<int, int>> seen;
    for (const MidiSummary::Instrument& instrument : summary.instruments) {
        if (instrument.channel < 0 || instrument.channel > 15 || instrument.program < 0 || instrument.program > 127)
            std::abort();
        if (!seen.insert({instrument.channel, instrument.program}).second)
            std::abort();
    }
    return 0;
}
