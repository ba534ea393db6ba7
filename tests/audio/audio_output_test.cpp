/*
 * Checks that sound effects advance in real time on each output the game can open. A
 * SilentAudioDevice drives the mixer by the wall clock when nothing can be heard. OpenAudioOutput
 * falls back to that device, and says so on stderr, when SDL cannot open the driver named in
 * SDL_AUDIODRIVER. SDL's dummy driver drives the mixer as well. Each test plays short voices and
 * waits for IsPlaying to turn false.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/audio_mixer.h"
#include "platform/audio_output.h"
#include "platform/audio_silent_device.h"
#include "support/wait_until.h"

using namespace kollo2;

namespace {
using namespace std::chrono_literals;

std::shared_ptr<const MixSamples> Tone(int frames)
{
    auto samples = std::make_shared<MixSamples>();
    // Two floats a frame, as the mixer's samples are interleaved stereo.
    samples->stereo.assign(size_t(frames) * 2, 0.1f);
    return samples;
}

// The voice has ended, waited for up to a generous limit (the machine may be busy).
bool Ends(const AudioMixer& mixer, AudioMixer::VoiceId voice)
{
    return WaitUntil([&] { return !mixer.IsPlaying(voice); }, 5000ms);
}

TEST(SilentAudioDevice, EffectsPlayForTheirLengthInWallClockTime)
{
    AudioMixer mixer(44100);
    SilentAudioDevice device(mixer);
    EXPECT_FALSE(device.Audible());
    // At 44100 frames a second this is one minute, while the 4410 frames below are a tenth of a
    // second.
    AudioMixer::VoiceId longVoice = mixer.CreateVoice(Tone(44100 * 60));
    AudioMixer::VoiceId shortVoice = mixer.CreateVoice(Tone(4410));
    mixer.Play(longVoice, 1.0f);
    mixer.Play(shortVoice, 1.0f);
    EXPECT_TRUE(Ends(mixer, shortVoice)) << "a tenth of a second must pass on the silent device";
    EXPECT_TRUE(mixer.IsPlaying(longVoice)) << "a minute has not passed";
}

TEST(OpenAudioOutput, FallsBackToTheSilentDeviceWithoutAnyAudioDevice)
{
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, as setenv may overwrite the string that getenv returned.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioMixer mixer(44100);
    testing::internal::CaptureStderr();
    std::unique_ptr<AudioOutput> output = OpenAudioOutput(mixer);
    std::string said = testing::internal::GetCapturedStderr();
    // Restored before any assertion can end the test, so later tests see the variable as it was.
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(output->Audible());
    EXPECT_NE(said.find("silent"), std::string::npos) << said;
    AudioMixer::VoiceId voice = mixer.CreateVoice(Tone(4410));
    mixer.Play(voice, 1.0f);
    EXPECT_TRUE(Ends(mixer, voice));
}

TEST(OpenAudioOutput, DrivesTheMixerOnTheDummyDriver)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixer mixer(44100);
    std::unique_ptr<AudioOutput> output = OpenAudioOutput(mixer);
    ASSERT_NE(output, nullptr);
    AudioMixer::VoiceId voice = mixer.CreateVoice(Tone(4410));
    mixer.Play(voice, 1.0f);
    // The voice counts as playing right after Play, then turns false once the driver has consumed
    // its tenth of a second.
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_TRUE(Ends(mixer, voice));
}
} // namespace
