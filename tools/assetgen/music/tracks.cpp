// The nine music tracks "midi/1.mid" to "midi/9.mid". Each one gets its own
// key, mode, tempo, metre, progression, motif, groove and band, so that a
// random pick between levels always sounds like a change of scene.
#include <filesystem>
#include <string>

#include "composer.h"
#include "generator.h"


namespace {
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10}, kDorian{0, 2, 3, 5, 7, 9, 10},
    kPhrygian{0, 1, 3, 5, 7, 8, 10}, kMixolydian{0, 2, 4, 5, 7, 9, 10}, kLydian{0, 2, 4, 6, 7, 9, 11},
    kHarmonicMinor{0, 2, 3, 5, 7, 8, 11}, kPentatonic{0, 2, 4, 7, 9};

// General MIDI programs (0-based) and percussion keys used below.
enum Program {
    kPiano = 0, kElectricPiano = 4, kVibraphone = 11, kNylonGuitar = 24, kDistortionGuitar = 30,
    kAcousticBass = 32, kFingerBass = 33, kFretlessBass = 35, kSynthBass = 38, kSynthBass2 = 39,
    kViolin = 40, kCello = 42, kContrabass = 43, kHarp = 46, kStrings = 48, kSynthStrings = 50,
    kChoir = 52, kSynthBrass = 62, kAltoSax = 65, kFlute = 73, kSquareLead = 80, kSawLead = 81,
    kWarmPad = 89, kSteelDrums = 114,
};
enum Percussion {
    kClap = 39, kClosedHat = 42, kPedalHat = 44, kOpenHat = 46, kRide = 51, kTambourine = 54,
    kCowbell = 56, kMaracas = 70, kClaves = 75, kTriangle = 81,
};

const TrackStyle kTracks[9] = {
    // 1: bright pop in C major, the opening mood.
    {72, kMajor, 124, 4, {0, 4, 5, 3}, {3, 4, 0, 0}, {4, 2, 2, 4, 4}, {0, 2, 4, 2, 1},
     kSquareLead, kElectricPiano, kSynthBass, HarmonyStyle::Stabs, BassStyle::Pulse,
     {"X.......x.x.....", "....X.......X...", "x.x.x.x.x.x.x.x.", "..........x.....", kClosedHat, kClap, false},
     100, 1},
    // 2: driving rock in A minor.
    {69, kMinor, 140, 4, {0, 5, 2, 6}, {3, 3, 4, 4}, {2, 2, 2, 2, 4, 4}, {0, 0, 2, 4, 3, 1},
     kDistortionGuitar, kStrings, kFingerBass, HarmonyStyle::Pad, BassStyle::Pulse,
     {"X.x.....X.x.....", "....X.......X..x", "xxxxxxxxxxxxxxxx", "", kClosedHat, 0, false},
     120, 2},
    // 3: a swung dorian groove in D for sax and piano.
    {74, kDorian, 96, 4, {0, 3, 0, 3}, {4, 3, 1, 4}, {3, 1, 4, 2, 2, 4}, {4, 3, 2, 0, 1, 2},
     kAltoSax, kPiano, kAcousticBass, HarmonyStyle::Stabs, BassStyle::Roots,
     {"X.......X.......", "....x.......x...", "x...x.xx..x.x.xx", "....x.......x...", kRide, kPedalHat, true},
     150, 3},
    // 4: fast phrygian electronics in E.
    {76, kPhrygian, 150, 4, {0, 1, 0, 6}, {5, 6, 1, 0}, {2, 2, 1, 1, 2, 2, 2, 4}, {0, 1, 0, -1, 0, 3, 2, 1},
     kSawLead, kWarmPad, kSynthBass2, HarmonyStyle::Arpeggio, BassStyle::Syncopated,
     {"X...X...X...X...", "....X.......X...", "..x...x...x...x.", "....x.......x..x", kOpenHat, kClap, false},
     110, 4},
    // 5: a light waltz in G mixolydian for flute and harp.
    {79, kMixolydian, 150, 3, {0, 6, 3, 0}, {4, 3, 6, 0}, {4, 2, 2, 4}, {0, 2, 4, 3},
     kFlute, kHarp, kContrabass, HarmonyStyle::Arpeggio, BassStyle::Roots,
     {"X...........", "....x...x...", "x.x.x.x.x.x.", "X...........", kClosedHat, kTriangle, false},
     90, 5},
    // 6: a slow, floating lydian piece in F with choir.
    {77, kLydian, 84, 4, {0, 1, 0, 1}, {5, 4, 1, 1}, {8, 4, 4}, {4, 2, 3},
     kVibraphone, kChoir, kFretlessBass, HarmonyStyle::Pad, BassStyle::Roots,
     {"X.........x.....", "........X.......", "x.x.x.x.x.x.x.x.", "xxxxxxxxxxxxxxxx", kRide, kMaracas, false},
     140, 6},
    // 7: a dark march in B harmonic minor for violin and strings.
    {71, kHarmonicMinor, 116, 4, {0, 3, 4, 0}, {5, 3, 4, 4}, {3, 1, 3, 1, 4, 4}, {0, 0, 2, 2, 4, 3},
     kViolin, kStrings, kCello, HarmonyStyle::Pad, BassStyle::Roots,
     {"X...X...X...X...", "..x...xx..x...xx", "x...x...x...x...", "X...............", kClosedHat, kTambourine, false},
     105, 7},
    // 8: sunny latin pentatonic in E flat for steel drums and guitar.
    {75, kPentatonic, 104, 4, {0, 3, 4, 0}, {1, 2, 3, 4}, {3, 3, 2, 3, 3, 2}, {2, 4, 5, 4, 2, 0},
     kSteelDrums, kNylonGuitar, kFingerBass, HarmonyStyle::Arpeggio, BassStyle::Syncopated,
     {"X..x..X.X..x..X.", "....x.......x...", "x.xxx.xxx.xxx.xx", "X..X..X...X.X...", kMaracas, kClaves, false},
     130, 8},
    // 9: a breakbeat chase in C sharp minor for synth brass.
    {73, kMinor, 160, 4, {0, 6, 5, 4}, {3, 4, 5, 6}, {2, 2, 2, 1, 1, 2, 2, 4}, {0, 2, 0, 3, 2, 4, 5, 4},
     kSynthBrass, kSynthStrings, kSynthBass, HarmonyStyle::Stabs, BassStyle::Syncopated,
     {"X.X.......X..X..", "....X..x.x..X...", "x.x.x.x.x.x.x.x.", "..............x.", kClosedHat, kCowbell, false},
     120, 9},
};

void BuildMusic(const BuildContext& context)
{
    const std::filesystem::path folder = context.outDir / "midi";
    std::filesystem::create_directories(folder);
    for (int n = 1; n <= 9; ++n)
        WriteSmf(folder / (std::to_string(n) + ".mid"), kTicksPerBeat, Compose(kTracks[n - 1]));
}

GeneratorRegistration music{{"music", 51, BuildMusic}};
} // namespace
