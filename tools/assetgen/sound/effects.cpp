// The eleven sound effects of the game, synthesised from noise, tones and
// formant-filtered buzzes. Every effect is loudness matched (see synth.h):
// the loudest 50 ms sits at about -12 dBFS RMS and peaks stay under -1 dBFS.
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "generator.h"
#include "synth.h"
#include "wav_writer.h"


namespace {
// A cry: a buzz at the given pitch curve through two vowel formants.
Signal Cry(float seconds, const Curve& pitch, float formant1, float formant2, std::uint32_t breathSeed)
{
    // The breath noise goes into the source before filtering, so both formants shape the breath
    // along with the buzz.
    Signal source = Buzz(seconds, pitch, 24);
    MixInto(source, Filter(Noise(seconds, breathSeed), FilterKind::HighPass, Constant(2500), 0.7f), 0.08f);
    Signal voice = Filter(source, FilterKind::BandPass, Constant(formant1), 4);
    MixInto(voice, Filter(source, FilterKind::BandPass, Constant(formant2), 5), 0.6f);
    return voice;
}

Curve Vibrato(Curve pitch, float depth, float rate)
{
    // 6.2831853 is 2π; depth 0.03 swings a 520 Hz pitch between about 504 and 536 Hz. Capturing by
    // copy makes the returned curve own the pitch.
    return [=](float t) { return pitch(t) * (1 + depth * std::sin(6.2831853f * rate * t)); };
}

// A short decaying bell-like tone with a quiet octave partial.
Signal Chime(float frequency, float decay, float seconds)
{
    Signal tone = Sine(seconds, Constant(frequency));
    // The 2.01 ratio detunes the octave partial slightly.
    MixInto(tone, Sine(seconds, Constant(frequency * 2.01f)), 0.3f);
    Shape(tone, Percussive(0.003f, decay));
    return tone;
}

Signal ExplodeBomb()
{
    const float length = 1.7f;
    Signal blast = Filter(Noise(length, 11), FilterKind::LowPass, Glide(4000, 180, 0.9f), 0.8f);
    Shape(blast, Percussive(0.004f, 0.35f));
    Signal thump = Sine(length, Glide(95, 32, 0.5f));
    Shape(thump, Percussive(0.002f, 0.25f));
    Signal rumble = Filter(Noise(length, 12), FilterKind::LowPass, Constant(120), 0.7f);
    Shape(rumble, Percussive(0.05f, 0.6f));
    Signal crackle = Filter(Noise(length, 13), FilterKind::BandPass, Constant(1800), 2);
    // The crackle begins at 0.15 s, decays with a 0.3 s time constant, and switches between full
    // and 0.2 level wherever sin(97t) crosses 0.6.
    Shape(crackle, [](float t) { return (t > 0.15f ? std::exp(-(t - 0.15f) / 0.3f) : 0.0f) * (std::sin(t * 97) > 0.6f ? 1.0f : 0.2f); });
    MixInto(blast, thump, 1.2f);
    MixInto(blast, rumble, 2.5f);
    MixInto(blast, crackle, 0.4f);
    // In every Gate call in this file the three times add up to the signal length: here 0.001 +
    // 1.4 + 0.3 ≈ 1.7.
    Shape(blast, Gate(0.001f, length - 0.3f, 0.3f));
    return blast;
}

Signal TakeCrystal()
{
    Signal out;
    const float notes[] = {1318.5f, 1661.2f, 1975.5f, 2637.0f};
    for (int i = 0; i < 4; ++i)
        MixInto(out, Chime(notes[i], 0.18f, 0.5f), 0.5f, 0.055f * i);
    return out;
}

Signal PutBomb()
{
    const float length = 0.6f;
    Signal clunk = Sine(0.15f, Glide(220, 120, 0.1f));
    Shape(clunk, Percussive(0.002f, 0.04f));
    Signal knock = Filter(Noise(0.15f, 21), FilterKind::BandPass, Constant(900), 3);
    Shape(knock, Percussive(0.001f, 0.02f));
    Signal fuse = Filter(Noise(length, 22), FilterKind::HighPass, Constant(3500), 0.7f);
    // The fuse hiss is silent for the first 60 ms, leaving room for the clunk and knock, then
    // flutters with sin(180t).
    Shape(fuse, [](float t) { return (t < 0.06f ? 0.0f : 0.35f) * (0.7f + 0.3f * std::sin(t * 180)); });
    Shape(fuse, Gate(0.02f, length - 0.2f, 0.18f));
    MixInto(fuse, clunk, 1.0f);
    MixInto(fuse, knock, 0.8f);
    return fuse;
}

Signal Walk()
{
    Signal step = Filter(Noise(0.11f, 31), FilterKind::LowPass, Glide(900, 250, 0.06f), 0.9f);
    Shape(step, Percussive(0.002f, 0.022f));
    Signal body = Sine(0.11f, Glide(130, 80, 0.05f));
    Shape(body, Percussive(0.002f, 0.02f));
    MixInto(step, body, 0.6f);
    return step;
}

Signal Falling()
{
    const float length = 0.9f;
    // The pitch glides from 520 to 110 Hz over the full cry, with 3% vibrato at 7 Hz.
    Signal cry = Cry(length, Vibrato(Glide(520, 110, length), 0.03f, 7), 650, 1100, 41);
    Shape(cry, Gate(0.03f, 0.45f, 0.42f));
    return cry;
}

Signal Death()
{
    const float length = 1.4f;
    // The pitch rises from 240 to 300 Hz by 0.15 s, meeting the second branch exactly, then falls
    // to 300 × 0.28 = 84 Hz at 1.4 s.
    Curve pitch = [](float t) { return t < 0.15f ? 240 + 400 * t : 300 * std::pow(0.28f, (t - 0.15f) / 1.25f); };
    Signal cry = Cry(length, Vibrato(pitch, 0.05f, 5.5f), 760, 1180, 51);
    Shape(cry, Gate(0.04f, 0.6f, 0.76f));
    return cry;
}

Signal PainOne()
{
    const float length = 0.35f;
    Signal cry = Cry(length, Glide(340, 240, length), 820, 1250, 61);
    Shape(cry, Percussive(0.015f, 0.12f));
    return cry;
}

Signal PainTwo()
{
    const float length = 0.45f;
    // The pitch rises from 260 to 380 Hz by 0.12 s, then sinks to 380 × 0.55 = 209 Hz at 0.45 s.
    Curve pitch = [](float t) { return t < 0.12f ? 260 + 1000 * t : 380 * std::pow(0.55f, (t - 0.12f) / 0.33f); };
    Signal cry = Cry(length, pitch, 520, 900, 71);
    Shape(cry, Gate(0.02f, 0.18f, 0.25f));
    return cry;
}

Signal Click()
{
    Signal tick = Sine(0.05f, Constant(1800));
    Shape(tick, Percussive(0.0005f, 0.006f));
    Signal snap = Filter(Noise(0.05f, 81), FilterKind::HighPass, Constant(3000), 0.7f);
    Shape(snap, Percussive(0.0003f, 0.003f));
    MixInto(tick, snap, 0.5f);
    return tick;
}

Signal TakeBonus()
{
    Signal out;
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (int i = 0; i < 4; ++i) {
        Signal note = Buzz(0.45f, Constant(notes[i]), 5);
        // Each later, higher note decays more slowly (0.12, 0.17, 0.22, 0.27) and starts 70 ms
        // after the one before it.
        Shape(note, Percussive(0.004f, 0.12f + 0.05f * i));
        MixInto(out, note, 0.5f, 0.07f * i);
    }
    return out;
}

Signal Rocket()
{
    const float length = 0.85f;
    // The noise band's centre sweeps from 350 to 2600 Hz along with the whistle.
    Signal roar = Filter(Noise(length, 91), FilterKind::BandPass, Glide(350, 2600, length), 1.5f);
    Signal whistle = Sine(length, Glide(600, 1500, length));
    MixInto(roar, whistle, 0.15f);
    Shape(roar, Gate(0.04f, 0.45f, 0.36f));
    return roar;
}

void BuildSounds(const BuildContext& context)
{
    const std::pair<const char*, Signal (*)()> effects[] = {
        {"explode_bomb.wav", ExplodeBomb}, {"take_crystal.wav", TakeCrystal}, {"put_bomb.wav", PutBomb},
        {"walk.wav", Walk},               {"falling1.wav", Falling},         {"death2.wav", Death},
        {"pain1.wav", PainOne},           {"pain2.wav", PainTwo},            {"click.wav", Click},
        {"take_bonus.wav", TakeBonus},    {"rocket1.wav", Rocket},
    };
    const std::filesystem::path folder = context.outDir / "sound";
    std::filesystem::create_directories(folder);
    for (const auto& [name, make] : effects)
        WriteWav(folder / name, MatchLoudness(make()), kEffectRate);
}

GeneratorRegistration sounds{{"sounds", 50, BuildSounds}};
} // namespace
