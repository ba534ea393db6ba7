#pragma once
// A tiny synthesis kit for the game's sound effects: deterministic noise,
// oscillators with a pitch curve, resonant filters, envelopes and the
// loudness matching that makes every effect sit at the same level.
#include <cstdint>
#include <functional>
#include <vector>

constexpr int kEffectRate = 22050;

using Signal = std::vector<float>;
using Curve = std::function<float(float t)>; // t in seconds

Signal Silence(float seconds);
// White noise from a fixed seed, so every build writes the same bytes.
Signal Noise(float seconds, std::uint32_t seed);
Signal Sine(float seconds, const Curve& frequency);
// A band-limited-enough glottal-like buzz (sum of decaying harmonics) for cries.
Signal Buzz(float seconds, const Curve& frequency, int harmonics);

// Second-order filters (cookbook biquads); cutoff and q may change over time.
enum class FilterKind { LowPass, HighPass, BandPass };
Signal Filter(const Signal& in, FilterKind kind, const Curve& cutoff, float q);

// Multiplies by an envelope curve (t in seconds).
void Shape(Signal& signal, const Curve& gain);
// out[i + offset] += in[i] * gain, growing out when needed.
void MixInto(Signal& out, const Signal& in, float gain, float offsetSeconds = 0);

// Curves.
Curve Constant(float value);
Curve Glide(float from, float to, float seconds); // exponential glide, then holds
// Attack linearly, then decay exponentially with the given time constant.
Curve Percussive(float attack, float decayTime);
// Attack, hold at 1, release linearly to 0 at the end.
Curve Gate(float attack, float hold, float release);

// Loudness matching: the loudest 50 ms window is brought to kTargetWindowRms
// and peaks are softly limited under kPeakCeiling. Every effect then plays at
// about the same level whatever its length.
constexpr float kTargetWindowRms = 0.25f; // about -12 dBFS
constexpr float kPeakCeiling = 0.89f;     // about -1 dBFS
constexpr float kLoudnessWindow = 0.05f;  // seconds
float LoudestWindowRms(const Signal& signal, int sampleRate, float window);
std::vector<std::int16_t> MatchLoudness(Signal signal);
