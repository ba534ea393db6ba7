#pragma once
// Composes one General MIDI piece from a handful of musical ideas: a key and
// mode, a tempo and metre, two chord progressions, a melodic motif, a
// drum groove and the instruments. Melody, harmony, bass and drums (channel
// 10) are derived from those ideas, so each style gives its own piece.
#include <cstdint>
#include <vector>

#include "smf_writer.h"

enum class HarmonyStyle { Pad, Arpeggio, Stabs };
enum class BassStyle { Roots, Pulse, Syncopated };

// One bar of drums, one character per sixteenth: '.' rest, 'x' hit, 'X' accent.
struct Groove {
    const char* kick;
    const char* snare;
    const char* hat;
    const char* extra; // a fourth voice (percussion colour)
    int hatKey, extraKey;
    bool swing;
};

struct TrackStyle {
    int tonic;                   // MIDI key of the tonic in the melody's octave
    std::vector<int> mode;       // semitones of the scale degrees above the tonic
    double tempo;                // beats per minute
    int beatsPerBar;             // 3 or 4 (quarter-note beats)
    std::vector<int> verse, bridge; // scale degree of each bar's chord, per section
    std::vector<int> motifRhythm;   // note lengths in sixteenths, filling one bar
    std::vector<int> motifContour;  // scale steps above the chord root, one per note
    int melodyProgram, harmonyProgram, bassProgram;
    HarmonyStyle harmony;
    BassStyle bass;
    Groove groove;
    double seconds;              // intended length of the piece
    std::uint32_t seed;
};

constexpr int kTicksPerBeat = 480;

std::vector<MidiTrack> Compose(const TrackStyle& style);
