/*
 * Builds sound effects as float sample vectors at kEffectRate. Generators make a Signal of a given
 * length, Filter, Shape and MixInto transform or combine signals, and MatchLoudness turns the
 * result into 16-bit PCM. Every Curve is evaluated once per sample at that sample's time in
 * seconds, i / kEffectRate, so curve time restarts at zero on the first sample of whatever signal
 * it is applied to. Noise depends only on its seed, so the same calls always give the same
 * samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>


namespace {
constexpr float kPi = 3.14159265358979f;

// Negative durations give no samples and fractional samples are dropped, so 0.5 s gives 11025
// samples.
std::size_t SampleCount(float seconds) { return std::size_t(std::max(0.0f, seconds) * kEffectRate); }

float Time(std::size_t i) { return float(i) / kEffectRate; }

// Magnitudes up to the 0.6 knee pass unchanged. Larger ones bend along tanh towards kPeakCeiling
// without reaching it, and the slope is 1 on both sides of the knee. For an input of 0.89, the
// excess 0.29 over a room of 0.29 gives tanh(1) ≈ 0.76, so the output is about 0.6 + 0.22 = 0.82.
float SoftLimit(float x)
{
    const float knee = 0.6f;
    const float a = std::fabs(x);
    if (a <= knee)
        return x;
    const float room = kPeakCeiling - knee;
    const float limited = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -limited : limited;
}
} // namespace

Signal Silence(float seconds) { return Signal(SampleCount(seconds), 0.0f); }

Signal Noise(float seconds, std::uint32_t seed)
{
    Signal out(SampleCount(seconds));
    std::uint32_t state = seed;
    for (float& s : out) {
        // This is a 32-bit linear congruential step, and the unsigned multiply wraps modulo 2^32
        // as the language defines for unsigned types.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits scaled by 2^-23 lie in [0, 2), so each sample falls in [-1, 1).
        s = float(state >> 8) / float(1u << 23) - 1.0f;
    }
    return out;
}

Signal Sine(float seconds, const Curve& frequency)
{
    Signal out(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The phase accumulates the per-sample step, so a changing frequency bends the pitch
        // without jumps. The first sample is sin(0) = 0, and the double type keeps the phase
        // precise over long sounds.
        out[i] = float(std::sin(phase));
        phase += 2 * kPi * frequency(Time(i)) / kEffectRate;
    }
    return out;
}

Signal Buzz(float seconds, const Curve& frequency, int harmonics)
{
    Signal out(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float f = frequency(Time(i));
        float sum = 0;
        // Harmonics at or above half the rate are skipped to keep out aliasing. At 3000 Hz only h
        // = 1, 2 and 3 are summed, since 4 × 3000 exceeds 11025. Each harmonic has amplitude 1/h.
        for (int h = 1; h <= harmonics && h * f < kEffectRate / 2; ++h)
            sum += float(std::sin(phase * h)) / float(h);
        out[i] = sum * 0.6f;
        phase += 2 * kPi * f / kEffectRate;
    }
    return out;
}

Signal Filter(const Signal& in, FilterKind kind, const Curve& cutoff, float q)
{
    Signal out(in.size());
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The coefficients are recomputed every sample from the cutoff curve. That curve is
        // clamped from 20 Hz up to 45% of the rate, which is 9922.5 Hz, keeping the frequency
        // below Nyquist.
        const float f = std::clamp(cutoff(Time(i)), 20.0f, kEffectRate * 0.45f);
        const float w = 2 * kPi * f / kEffectRate;
        const float alpha = std::sin(w) / (2 * q), c = std::cos(w);
        float b0, b1, b2;
        switch (kind) {
        case FilterKind::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = b0; break;
        case FilterKind::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = b0; break;
        default: b0 = alpha; b1 = 0; b2 = -alpha; break;
        }
        const float a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
        const float x = in[i];
        // This is direct form I: the two previous inputs and outputs carry the filter's state from
        // sample to sample, and dividing by a0 normalises the coefficients.
        const float y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        out[i] = y;
    }
    return out;
}

void Shape(Signal& signal, const Curve& gain)
{
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= gain(Time(i));
}

void MixInto(Signal& out, const Signal& in, float gain, float offsetSeconds)
{
    // The offset rounds down to whole samples, so 0.1 s is 2205. out only grows, padded with
    // zeros, and never shrinks.
    const std::size_t offset = SampleCount(offsetSeconds);
    if (out.size() < offset + in.size())
        out.resize(offset + in.size(), 0.0f);
    for (std::size_t i = 0; i < in.size(); ++i)
        out[offset + i] += in[i] * gain;
}

Curve Constant(float value)
{
    return [value](float) { return value; };
}

Curve Glide(float from, float to, float seconds)
{
    // The value moves exponentially from from to to, reaches to at t = seconds and holds there
    // after. Halfway through a glide from 100 to 400 Hz it is 200 Hz.
    return [=](float t) { return from * std::pow(to / from, std::min(t / seconds, 1.0f)); };
}

Curve Percussive(float attack, float decayTime)
{
    return [=](float t) { return t < attack ? t / attack : std::exp(-(t - attack) / decayTime); };
}

Curve Gate(float attack, float hold, float release)
{
    return [=](float t) {
        if (t < attack)
            return t / attack;
        if (t < attack + hold)
            return 1.0f;
        return std::max(0.0f, 1.0f - (t - attack - hold) / release);
    };
}

float LoudestWindowRms(const Signal& signal, int sampleRate, float window)
{
    // A window of 0.05 s at 22050 Hz is 1102 samples. sum holds the squares of the last n samples,
    // dropping the oldest as each new one enters, and best keeps the largest sum seen.
    const std::size_t n = std::max<std::size_t>(1, std::size_t(window * sampleRate));
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        sum += double(signal[i]) * signal[i];
        if (i >= n)
            sum -= double(signal[i - n]) * signal[i - n];
        best = std::max(best, sum);
    }
    // A signal shorter than the window is measured over its own length, and an empty one gives 0.
    const std::size_t count = std::min(n, std::max<std::size_t>(1, signal.size()));
    return float(std::sqrt(std::max(0.0, best) / double(count)));
}

std::vector<std::int16_t> MatchLoudness(Signal signal)
{
    // Limiting lowers the level a little, so settle the gain in a few passes.
    for (int pass = 0; pass < 4; ++pass) {
        const float rms = LoudestWindowRms(signal, kEffectRate, kLoudnessWindow);
        // A silent signal has an RMS of 0, so it keeps a gain of 1 instead of dividing by zero.
        const float gain = rms > 0 ? kTargetWindowRms / rms : 1.0f;
        for (float& s : signal)
            s = SoftLimit(s * gain);
    }
    // A short fade-out keeps the last sample from clicking.
    const std::size_t fade = std::min<std::size_t>(signal.size(), 64);
    // The last sample is scaled by 0 and the one 63 from the end by 63/64. A signal of fewer than
    // 64 samples fades over its whole length.
    for (std::size_t i = 0; i < fade; ++i)
        signal[signal.size() - 1 - i] *= float(i) / float(fade);
    std::vector<std::int16_t> pcm(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
        pcm[i] = std::int16_t(std::lround(std::clamp(signal[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}
