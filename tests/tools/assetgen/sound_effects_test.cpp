// The generated effects, read by the game's WAV reader: 16-bit mono PCM at
// 22050 Hz, of sensible lengths, unclipped and loudness matched (loudest
// 50 ms between -14 and -10 dBFS RMS, peaks between -8 and -0.9 dBFS).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "audio/wav_reader.h"

using namespace kollo2;

namespace {
// Each case pairs a file under the sound folder with its allowed length in seconds; both bounds
// are inclusive.
struct EffectCase {
    const char* name;
    double minSeconds, maxSeconds;
};

const EffectCase kEffects[] = {
    {"explode_bomb.wav", 1.2, 2.0}, {"take_crystal.wav", 0.3, 1.0}, {"put_bomb.wav", 0.3, 0.9},
    {"walk.wav", 0.05, 0.2},        {"falling1.wav", 0.6, 1.2},     {"death2.wav", 0.9, 1.8},
    {"pain1.wav", 0.2, 0.6},        {"pain2.wav", 0.2, 0.6},        {"click.wav", 0.02, 0.1},
    {"take_bonus.wav", 0.4, 1.0},   {"rocket1.wav", 0.5, 1.2},
};

// Samples are rebuilt from little-endian byte pairs and sign-extended, so the bytes 0x00, 0x80
// give -32768. A trailing odd byte is dropped.
std::vector<int> Samples(const WavSound& sound)
{
    std::vector<int> samples;
    for (std::size_t i = 0; i + 1 < sound.data.size(); i += 2)
        samples.push_back(int(std::int16_t(sound.data[i] | sound.data[i + 1] << 8)));
    return samples;
}

// A running sum of squares over the last `window` samples is kept, with shorter prefixes included,
// and the largest sum is taken. For example, a steady 16384 gives 0.5, or about -6 dBFS. Clips
// shorter than the window are divided by their own length.
double LoudestWindowRms(const std::vector<int>& samples, std::size_t window)
{
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        if (i >= window)
            sum -= double(samples[i - window]) * samples[i - window];
        best = std::max(best, sum);
    }
    return std::sqrt(best / double(std::min(window, samples.size()))) / 32768.0;
}

double Decibels(double level) { return 20 * std::log10(level); }

class SoundEffect : public testing::TestWithParam<EffectCase> {};

TEST_P(SoundEffect, IsMatchedUnclippedPcm)
{
    const EffectCase& effect = GetParam();
    WavSound sound;
    std::string error;
    ASSERT_TRUE(ReadWavFile(std::string(DATA_DIR) + "/sound/" + effect.name, sound, error)) << effect.name << ": " << error;
    EXPECT_TRUE(sound.format.IsPcm());
    EXPECT_EQ(sound.format.channels, 1);
    EXPECT_EQ(sound.format.sampleRate, 22050u);
    EXPECT_EQ(sound.format.bitsPerSample, 16);
    EXPECT_EQ(sound.storedBytes, sound.data.size());

    EXPECT_GE(sound.DurationSeconds(), effect.minSeconds);
    EXPECT_LE(sound.DurationSeconds(), effect.maxSeconds);

    const std::vector<int> samples = Samples(sound);
    int peak = 0;
    for (int s : samples)
        peak = std::max(peak, std::abs(s));
    // abs(-32768) is 32768, so full scale in either direction fails. The bounds of -0.9 and -8
    // dBFS put the peak between about 13045 and 29545.
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_LE(Decibels(peak / 32768.0), -0.9);
    EXPECT_GE(Decibels(peak / 32768.0), -8.0);

    // 22050 / 20 = 1102 samples, about 50 ms at this rate.
    const double rms = Decibels(LoudestWindowRms(samples, 22050 / 20));
    EXPECT_GE(rms, -14.0);
    EXPECT_LE(rms, -10.0);
}

// Test names are the file name without its extension and underscores, so "explode_bomb.wav"
// becomes "explodebomb".
INSTANTIATE_TEST_SUITE_P(AllEleven, SoundEffect, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<EffectCase>& info) {
                             std::string name = info.param.name;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });
} // namespace
