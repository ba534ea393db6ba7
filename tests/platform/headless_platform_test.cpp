// The headless platform: time only moves when the driver moves it, sound keeps
// that time to the sample, and the driver is asked for messages when none wait.
#include <gtest/gtest.h>

#include "platform/audio_mixer.h"
#include "platform/headless_platform.h"

using namespace kollo2;

namespace {
std::shared_ptr<const MixSamples> Silence(size_t frames)
{
    auto samples = std::make_shared<MixSamples>();
    samples->stereo.assign(frames * 2, 0.0f);
    return samples;
}

TEST(HeadlessPlatform, SoundPlaysForExactlyTheCounterTimeWithoutDrift)
{
    HeadlessPlatform platform(1000); // 44.1 samples a tick: the fractions must add up
    AudioMixer mixer(44100);
    std::unique_ptr<AudioOutput> output = platform.OpenAudio(mixer);
    EXPECT_FALSE(output->Audible());
    AudioMixer::VoiceId second = mixer.CreateVoice(Silence(44100));
    mixer.Play(second, 1.0f);

    for (int tick = 0; tick < 999; ++tick)
        platform.AdvanceCounter(1);
    EXPECT_TRUE(mixer.IsPlaying(second)) << "one second of sound ended early";
    EXPECT_EQ(platform.Counter(), 1000u + 999u);
    platform.AdvanceCounter(1);
    EXPECT_FALSE(mixer.IsPlaying(second));

    output.reset(); // the game's sound went first: moving the counter must not touch it
    platform.AdvanceCounter(1000);
}

TEST(HeadlessPlatform, TheCounterStandsStillBetweenReadings)
{
    HeadlessPlatform platform(60);
    uint64_t first = platform.Counter();
    EXPECT_EQ(platform.Counter(), first);
    EXPECT_EQ(platform.CounterFrequency(), 60u);
}

TEST(HeadlessPlatform, TheDriverIsAskedWhenNoMessageWaitsAndWaitingReadsAsClose)
{
    HeadlessPlatform platform(1000);
    int asked = 0;
    platform.onIdle = [&asked](HeadlessPlatform& p) {
        if (++asked == 2)
            p.messages.push_back({ShellMessageType::FocusLost});
    };
    ShellMessage message;
    EXPECT_FALSE(platform.PollMessage(message));
    ASSERT_TRUE(platform.PollMessage(message));
    EXPECT_EQ(message.type, ShellMessageType::FocusLost);
    platform.messages.push_back({ShellMessageType::Paint});
    ASSERT_TRUE(platform.PollMessage(message)); // a waiting message comes first
    EXPECT_EQ(message.type, ShellMessageType::Paint);
    EXPECT_EQ(asked, 2);

    platform.WaitMessage(message);
    EXPECT_EQ(message.type, ShellMessageType::Close);
}

TEST(HeadlessPlatform, RecordsOnADeviceThatAResetKeepsAndALossMarks)
{
    HeadlessPlatform platform(1000);
    std::string error;
    Device* device = platform.CreateDevice({800, 600, true}, error);
    ASSERT_EQ(device, platform.Recording());
    platform.NotifyDeviceLost();
    EXPECT_EQ(device->TestCooperativeLevel(), DeviceStatus::Lost);
    ASSERT_TRUE(platform.ResetDevice({1024, 768, false}));
    EXPECT_EQ(platform.Recording(), device);
    EXPECT_EQ(device->BackBufferWidth(), 1024);
    EXPECT_EQ(device->TestCooperativeLevel(), DeviceStatus::Ok);
    platform.ReleaseDevice();
    EXPECT_EQ(platform.Recording(), nullptr);
    EXPECT_FALSE(platform.ResetDevice({800, 600, false}));
}
} // namespace
