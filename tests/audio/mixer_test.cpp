/*
 * Checks GainFromVolume, which maps volumes in hundredths of a decibel to a linear factor. Also
 * checks the AudioMixer: voices are made from shared interleaved stereo samples, played at a gain,
 * and moved on with Advance or rendered into a buffer. Rendering sums the voices with a MixerMusic
 * source and clamps the result. Voice ids stay tied to the voice they were made for, even after
 * that voice's slot is reused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio_gain.h"
#include "platform/audio_mixer.h"

using namespace kollo2;

namespace {
struct GainCase {
    int volume;
    float gain;
    float tolerance;
};

class VolumeToGain : public testing::TestWithParam<GainCase> {};

TEST_P(VolumeToGain, FollowsTheDecibelCurve)
{
    EXPECT_NEAR(GainFromVolume(GetParam().volume), GetParam().gain, GetParam().tolerance)
        << "volume " << GetParam().volume;
}

// Gain is 10^(volume/2000): -600 gives about 0.501 and -2000 gives 0.1, while -10000 and below
// give 0 and positive volumes stay at 1.
INSTANTIATE_TEST_SUITE_P(Volumes, VolumeToGain,
                         testing::Values(GainCase{0, 1.0f, 0.0f}, GainCase{-600, 0.501f, 0.001f},
                                         GainCase{-2000, 0.1f, 1e-6f}, GainCase{-5000, 0.00316f, 1e-5f},
                                         GainCase{-9999, 1.0e-5f, 1e-7f}, GainCase{-10000, 0.0f, 0.0f},
                                         GainCase{-20000, 0.0f, 0.0f}, GainCase{300, 1.0f, 0.0f}));

std::shared_ptr<const MixSamples> Constant(size_t frames, float value)
{
    auto samples = std::make_shared<MixSamples>();
    samples->stereo.assign(frames * 2, value);
    return samples;
}

TEST(AudioMixer, VoicePlaysExactlyForItsLength)
{
    AudioMixer mixer(1000);
    // 250 frames at 1000 a second: a quarter of a second.
    AudioMixer::VoiceId voice = mixer.CreateVoice(Constant(250, 0.1f));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.Play(voice, 1.0f);
    // After 249 frames one is left, so the voice plays until exactly its 250th frame.
    mixer.Advance(249);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Advance(1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(AudioMixer, MixesVoicesAtTheirGainsAndClamps)
{
    AudioMixer mixer(1000);
    AudioMixer::VoiceId quiet = mixer.CreateVoice(Constant(4, 0.5f));
    AudioMixer::VoiceId loud = mixer.CreateVoice(Constant(2, 0.8f));
    mixer.Play(quiet, 0.5f);
    // Filled with 99 to show that Render writes every sample.
    std::vector<float> out(8, 99.0f);
    mixer.Render(out.data(), 4);
    // Samples of 0.5 at gain 0.5 give 0.25, on the first and last samples alike.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[7], 0.25f);

    // Playing quiet again restarts it from its first frame.
    mixer.Play(quiet, 1.0f);
    mixer.Play(loud, 1.0f);
    mixer.Render(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.5 + 0.8 is clamped";
    EXPECT_FLOAT_EQ(out[3], 1.0f);
    // The loud voice has 2 frames, samples 0 to 3, so sample 4 holds quiet alone.
    EXPECT_FLOAT_EQ(out[4], 0.5f) << "the short voice has ended";
}

TEST(AudioMixer, RestartingAVoiceStartsItFromTheBeginning)
{
    AudioMixer mixer(1000);
    AudioMixer::VoiceId voice = mixer.CreateVoice(Constant(100, 0.1f));
    mixer.Play(voice, 1.0f);
    mixer.Advance(90);
    mixer.Play(voice, 1.0f);
    // This is 180 frames after the first start, beyond the 100-frame length, so the voice still
    // plays only because the second Play started it over.
    mixer.Advance(90);
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST(AudioMixer, StaleIdsReadAsNotPlayingEvenWhenTheSlotIsReused)
{
    AudioMixer mixer(1000);
    AudioMixer::VoiceId old = mixer.CreateVoice(Constant(100, 0.1f));
    mixer.Play(old, 1.0f);
    mixer.DestroyVoice(old);
    AudioMixer::VoiceId reused = mixer.CreateVoice(Constant(100, 0.1f));
    // The new voice takes the freed slot, yet the two ids must still be told apart.
    EXPECT_EQ(reused.slot, old.slot);
    mixer.Play(reused, 1.0f);
    EXPECT_FALSE(mixer.IsPlaying(old));
    mixer.Stop(old);
    EXPECT_TRUE(mixer.IsPlaying(reused)) << "stopping a stale id must not touch the new voice";
}

class FixedMusic : public MixerMusic {
public:
    void Render(float* stereo, int frames) override { std::fill(stereo, stereo + frames * 2, 0.4f); }
};

TEST(AudioMixer, MusicIsScaledByItsGainUnderTheEffects)
{
    AudioMixer mixer(1000);
    FixedMusic music;
    mixer.SetMusic(&music);
    mixer.SetMusicGain(0.5f);
    AudioMixer::VoiceId voice = mixer.CreateVoice(Constant(1, 0.25f));
    mixer.Play(voice, 1.0f);
    std::vector<float> out(4);
    mixer.Render(out.data(), 2);
    // Music at 0.4 times gain 0.5, plus the voice's 0.25, gives 0.45; the one-frame voice is over
    // by frame 1, leaving 0.2.
    EXPECT_FLOAT_EQ(out[0], 0.45f);
    EXPECT_FLOAT_EQ(out[2], 0.2f);
    mixer.SetMusic(nullptr);
    mixer.Render(out.data(), 2);
    // With no music set, the mixer renders silence.
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}
} // namespace
