/*
 * Turns one TrackStyle into five MIDI tracks: a conductor with tempo and metre, then melody,
 * harmony, bass and drums. Piece::Write sets up the tracks, plays a two-bar intro of drums and
 * bass, then eight-bar sections in which every fourth one starting at the third is a bridge, and
 * closes on a final chord. Each part computes its own notes for a bar from the bar's chord degree,
 * placing them in sixteenth steps via BarTick and Swung. The Dice, seeded from the style, is drawn
 * in a fixed call order, so the same style always gives the same piece.
 */
#include "composer.h"

#include <algorithm>
#include <cmath>
#include <cstring>


namespace {
constexpr int kMelody = 0, kHarmony = 1, kBass = 2, kDrums = 9;
// With 480 ticks per beat a sixteenth is 120 ticks.
constexpr std::uint32_t kStep = kTicksPerBeat / 4; // one sixteenth
constexpr int kPhraseBars = 8;

// Deterministic choices for the variations.
class Dice {
public:
    // The +1 keeps seed 0 from starting at state 0. Roll advances a linear congruential generator
    // and returns 0 to sides-1 from its upper bits; sides must be positive.
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int Roll(int sides)
    {
        state_ = state_ * 1103515245u + 12345u;
        return int((state_ >> 16) % std::uint32_t(sides));
    }

private:
    std::uint32_t state_;
};

class Piece {
public:
    explicit Piece(const TrackStyle& style) : style_(style), dice_(style.seed) {}

    std::vector<MidiTrack> Write()
    {
        Setup();
        // Intro, sections and ending fill exactly TotalBars: with 3 + 8k bars the section loop
        // runs k times from bar 2, leaving the last bar, 2 + 8k, for Ending.
        const int bars = TotalBars();
        int bar = 0;
        // Intro: the groove and the bass alone for two bars.
        for (; bar < 2; ++bar) {
            Drums(bar, false, bar == 0);
            // The intro bass walks the verse progression; only bar 0 gets a crash.
            Bass(bar, style_.verse[std::size_t(bar) % style_.verse.size()]);
        }
        // Sections of eight bars in the order verse, verse, bridge, verse...
        for (int section = 0; bar + kPhraseBars <= bars - 1; ++section) {
            // Sections 2, 6, 10 and so on are bridges.
            const bool bridge = section % 4 == 2;
            for (int i = 0; i < kPhraseBars; ++i, ++bar) {
                const std::vector<int>& chords = bridge ? style_.bridge : style_.verse;
                const int degree = chords[std::size_t(i) % chords.size()];
                Melody(bar, i, degree, bridge, section);
                Harmony(bar, degree);
                Bass(bar, degree);
                // The last bar of each phrase ends in a fill and the first opens with a crash.
                Drums(bar, i == kPhraseBars - 1, i == 0);
            }
        }
        Ending(bar);
        return {conductor_, melody_, harmony_, bass_, drums_};
    }

private:
    std::uint32_t StepsPerBar() const { return std::uint32_t(style_.beatsPerBar) * 4; }
    std::uint32_t BarTick(int bar) const { return std::uint32_t(bar) * StepsPerBar() * kStep; }

    int TotalBars() const
    {
        const double bars = style_.seconds * style_.tempo / 60.0 / style_.beatsPerBar;
        // Rounds to whole eight-bar sections and keeps at least one. Track 1: 100 s × 124 bpm / 60
        // / 4 ≈ 51.7 bars; (51.7 − 3) / 8 ≈ 6.1 → 6 sections, 51 bars.
        return 3 + kPhraseBars * std::max(1, int(std::lround((bars - 3) / kPhraseBars)));
    }

    // The key of a scale degree (any integer; one mode length up is an octave up).
    int Pitch(int degree) const
    {
        const int size = int(style_.mode.size());
        // Floor division keeps negative degrees in range: in C major with tonic 72, degree -1
        // gives octave -1 and index 6, so 60 + 11 = 71; degree 9 gives 84 + 4 = 88.
        const int octave = int(std::floor(double(degree) / size));
        return style_.tonic + 12 * octave + style_.mode[std::size_t(degree - octave * size)];
    }

    // Sixteenths are swung by delaying every second one.
    std::uint32_t Swung(std::uint32_t barTick, std::uint32_t step) const
    {
        // The delay is 40 ticks, so in bar 0 step 3 lands at 360 + 40 = 400.
        return barTick + step * kStep + (style_.groove.swing && step % 2 == 1 ? kStep / 3 : 0);
    }

    void Setup()
    {
        conductor_.name = "conductor";
        conductor_.Tempo(0, style_.tempo);
        conductor_.TimeSignature(0, style_.beatsPerBar, 4);
        // Controllers 7, 10 and 91 are the standard volume, pan and reverb-send numbers; drums use
        // channel index 9, the General MIDI percussion channel.
        struct Voice { MidiTrack& track; const char* name; int channel, program, volume, pan, reverb; };
        const Voice voices[] = {
            {melody_, "melody", kMelody, style_.melodyProgram, 100, 70, 50},
            {harmony_, "harmony", kHarmony, style_.harmonyProgram, 78, 48, 70},
            {bass_, "bass", kBass, style_.bassProgram, 100, 64, 20},
            {drums_, "drums", kDrums, 0, 96, 64, 30},
        };
        for (const Voice& v : voices) {
            v.track.name = v.name;
            v.track.Program(0, v.channel, v.program);
            v.track.Control(0, v.channel, 7, v.volume);
            v.track.Control(0, v.channel, 10, v.pan);
            v.track.Control(0, v.channel, 91, v.reverb);
        }
    }

    // The motif as written in bars 1 and 5 of a phrase, answered on the
    // chord in bars 2, 3, 6 and 7, varied in bar 4 and closed on a long chord
    // tone in bar 8. The bridge turns the contour upside down and a third higher.
    void Melody(int bar, int barInPhrase, int chordDegree, bool bridge, int section)
    {
        // This skips the second and fourth bars of the first phrase only.
        if (section == 0 && barInPhrase < 4 && barInPhrase % 2 == 1)
            return; // the first verse leaves room between the statements
        const std::uint32_t start = BarTick(bar);
        // The phrase's last bar holds one chord tone for three quarters of the bar (1440 ticks in
        // 4/4); the bridge moves it up four degrees.
        if (barInPhrase == kPhraseBars - 1) {
            melody_.Note(start, StepsPerBar() * kStep * 3 / 4, kMelody, Pitch(chordDegree + (bridge ? 4 : 0)), 92);
            return;
        }
        std::uint32_t step = 0;
        // The motif stops when its rhythm runs out or the bar is full; a note that starts before
        // the bar's end can still ring past it. The contour repeats if it is shorter than the
        // rhythm.
        for (std::size_t i = 0; i < style_.motifRhythm.size() && step < StepsPerBar(); ++i) {
            int contour = style_.motifContour[i % style_.motifContour.size()];
            if (bridge)
                contour = 2 - contour;
            if (barInPhrase == 3 || barInPhrase == 6)
                contour += dice_.Roll(3) - 1; // a small turn on the repeat
            // Bars 0 and 4 of a phrase state the motif from the tonic; the others place it on the
            // current chord.
            const int base = barInPhrase % 4 == 0 ? 0 : chordDegree;
            const std::uint32_t length = std::uint32_t(style_.motifRhythm[i]);
            // Velocity ranges over 78–85, or 94–101 on each beat.
            const int velocity = 78 + (step % 4 == 0 ? 16 : 0) + dice_.Roll(8);
            // Each note is 30 ticks shorter than its slot, so a four-sixteenth note lasts 450
            // ticks and repeated keys stay separate.
            melody_.Note(Swung(start, step), length * kStep - kStep / 4, kMelody, Pitch(base + contour), velocity);
            step += length;
        }
    }

    void Harmony(int bar, int degree)
    {
        const std::uint32_t start = BarTick(bar);
        // A triad built from degrees d, d+2 and d+4, one octave below the melody.
        const int chord[3] = {Pitch(degree) - 12, Pitch(degree + 2) - 12, Pitch(degree + 4) - 12};
        const std::uint32_t barSteps = StepsPerBar();
        switch (style_.harmony) {
        case HarmonyStyle::Pad:
            for (int key : chord)
                harmony_.Note(start, barSteps * kStep - kStep / 2, kHarmony, key, 62);
            break;
        case HarmonyStyle::Arpeggio: {
            // Eighth notes cycle root, third, fifth, third; from the middle of the bar they sound
            // an octave higher.
            const int order[4] = {0, 1, 2, 1};
            for (std::uint32_t s = 0; s < barSteps; s += 2)
                harmony_.Note(Swung(start, s), kStep * 2, kHarmony, chord[order[(s / 2) % 4]] + (s >= barSteps / 2 ? 12 : 0), 58 + (s % 4 == 0 ? 10 : 0));
            break;
        }
        case HarmonyStyle::Stabs:
            // Off-beat chords on steps 2, 6, 10 and 14, raised back to the melody's octave.
            for (std::uint32_t s = 2; s < barSteps; s += 4)
                for (int key : chord)
                    harmony_.Note(Swung(start, s), kStep, kHarmony, key + 12, 70);
            break;
        }
    }

    void Bass(int bar, int degree)
    {
        const std::uint32_t start = BarTick(bar);
        // The bass sits three octaves below the melody range.
        const int root = Pitch(degree) - 36, fifth = Pitch(degree + 4) - 36;
        const std::uint32_t barSteps = StepsPerBar();
        switch (style_.bass) {
        case BassStyle::Roots:
            // Root for the first half of the bar and fifth for the second; in 3/4 each half is 6
            // sixteenths.
            bass_.Note(start, (barSteps / 2) * kStep - kStep / 2, kBass, root, 96);
            bass_.Note(start + (barSteps / 2) * kStep, (barSteps / 2) * kStep - kStep / 2, kBass, fifth, 88);
            break;
        case BassStyle::Pulse:
            // Eighth notes on the root, with every fourth eighth jumping an octave and beat
            // eighths accented.
            for (std::uint32_t s = 0; s < barSteps; s += 2)
                bass_.Note(Swung(start, s), kStep * 2 - kStep / 2, kBass, (s / 2) % 4 == 3 ? root + 12 : root, s % 4 == 0 ? 100 : 84);
            break;
        case BassStyle::Syncopated: {
            // This is a 16-step figure; in 3/4 (12 steps) the loop stops at step 14, so that last
            // note is dropped.
            const std::uint32_t steps[] = {0, 3, 6, 8, 11, 14};
            const int keys[] = {root, root, fifth, root + 12, fifth, root};
            for (int i = 0; i < 6 && steps[i] < barSteps; ++i)
                bass_.Note(Swung(start, steps[i]), kStep * 2, kBass, keys[i], i == 0 ? 104 : 88);
            break;
        }
        }
    }

    void Drums(int bar, bool fill, bool crash)
    {
        const std::uint32_t start = BarTick(bar);
        const Groove& g = style_.groove;
        // Each pattern is read up to its own length, so an empty string plays nothing. Any
        // character other than '.' is a hit, and 'X' is louder.
        const struct { const char* pattern; int key; } voices[] = {
            {g.kick, 36}, {g.snare, 38}, {g.hat, g.hatKey}, {g.extra, g.extraKey}};
        const std::uint32_t barSteps = StepsPerBar();
        // A fill replaces the last four steps of every pattern with alternating keys 45 and 38,
        // with velocity rising 70, 80, 90, 100.
        const std::uint32_t fillFrom = fill ? barSteps - 4 : barSteps;
        for (const auto& voice : voices) {
            for (std::uint32_t s = 0; s < std::min<std::uint32_t>(fillFrom, std::uint32_t(std::strlen(voice.pattern))); ++s)
                if (voice.pattern[s] != '.')
                    drums_.Note(Swung(start, s), kStep, kDrums, voice.key, voice.pattern[s] == 'X' ? 110 : 80);
        }
        for (std::uint32_t s = fillFrom; s < barSteps; ++s) // a snare run into the next phrase
            drums_.Note(Swung(start, s), kStep, kDrums, s % 2 ? 38 : 45, 70 + 10 * int(s - fillFrom));
        if (crash)
            drums_.Note(start, kStep * 4, kDrums, 49, 100);
    }

    void Ending(int bar)
    {
        // The final chord lasts two bars, with a crash and a kick on its downbeat.
        const std::uint32_t start = BarTick(bar), length = StepsPerBar() * kStep * 2;
        melody_.Note(start, length, kMelody, Pitch(0), 90);
        for (int degree : {0, 2, 4})
            harmony_.Note(start, length, kHarmony, Pitch(degree) - 12, 66);
        bass_.Note(start, length, kBass, Pitch(0) - 36, 100);
        drums_.Note(start, kStep * 8, kDrums, 49, 110);
        drums_.Note(start, kStep, kDrums, 36, 110);
    }

    // Held by reference, so the style must outlive the Piece; Compose keeps the Piece inside the
    // call.
    const TrackStyle& style_;
    Dice dice_;
    MidiTrack conductor_, melody_, harmony_, bass_, drums_;
};
} // namespace

std::vector<MidiTrack> Compose(const TrackStyle& style) { return Piece(style).Write(); }
