/*
 * Checks how a sound bank loads WAV files from a temporary folder and plays them through an
 * AudioMixer running at 44100 Hz. Each file gets up to five buffers, and the mixer is advanced by
 * frame counts so the tests can see which copies are still playing. The fixture writes one good
 * file and one truncated file, then calls InitSound before any load. The tests cover loading, play
 * and buffer choice, busy checks, pruning, stopping, release, volume and effect-volume formulas. A
 * bank initialised with a null mixer is expected to ignore every call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/sound_bank.h"
#include "audio_test_files.h"
#include "core/random.h"
#include "support/temp_folder.h"

using namespace kollo2;

using namespace audio_test;

namespace {
constexpr int Rate = 44100;
// "beep.wav": a tenth of a second at 22050 Hz, so 4410 frames in the mix.
constexpr int BeepFrames = 4410;
// Half of the 32768 full scale, so each source sample reaches the mix as 0.5 before any gain.
constexpr int16_t BeepLevel = 16384;

class SoundBankTest : public testing::Test {
protected:
    // folder_ is declared before bank_, so it is constructed first and its path exists by the time
    // the bank is built from it.
    SoundBankTest() : bank_(folder_.Path().string())
    {
        WriteBytes(folder_.Path() / "beep.wav", SimpleWav(1, 22050, 16, ConstantPcm16(2205, BeepLevel)));
        // Thirty bytes are the 12-byte RIFF header, the 8-byte format chunk header and 10 of its
        // 16 payload bytes, so this file cannot be loaded.
        WriteBytes(folder_.Path() / "cut.wav", CutAfter(SimpleWav(1, 22050, 16, ConstantPcm16(100, 1)), 30));
        // Runs after both files exist. Loads are only expected to take effect once the bank has a
        // mixer.
        bank_.InitSound(&mixer_);
    }

    static Bytes CutAfter(Bytes file, size_t bytes)
    {
        file.resize(bytes);
        return file;
    }

    // Counts from 0 to BuffersPerSound, asking about each buffer index of the named sound in turn.
    int PlayingBuffers(const std::string& name) const
    {
        int count = 0;
        for (int i = 0; i < SoundBank::BuffersPerSound; ++i)
            count += bank_.IsBufferPlaying(name, i) ? 1 : 0;
        return count;
    }

    TempFolder folder_;
    AudioMixer mixer_{Rate};
    SoundBank bank_;
};

// A failed or missing load still records the name in call order, but it gets zero buffers.
TEST_F(SoundBankTest, LoadsFiveBuffersAndKeepsNamesInOrder)
{
    bank_.LoadSound("beep.wav");
    bank_.LoadSound("cut.wav");
    bank_.LoadSound("missing.wav");
    EXPECT_EQ(bank_.Names(), (std::vector<std::string>{"beep.wav", "cut.wav", "missing.wav"}));
    EXPECT_EQ(bank_.BufferCount("beep.wav"), 5);
    EXPECT_EQ(bank_.BufferCount("cut.wav"), 0);
    EXPECT_EQ(bank_.BufferCount("missing.wav"), 0);
}

TEST_F(SoundBankTest, UnreadableSoundDoesNothing)
{
    testing::internal::CaptureStderr();
    bank_.LoadSound("cut.wav");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cut.wav"), std::string::npos) << said;
    bank_.PlaySound("cut.wav", 0.0f);
    bank_.PlaySound("never-loaded.wav", 0.0f);
    EXPECT_TRUE(bank_.PlayingSounds().empty());
    EXPECT_FALSE(bank_.IsSoundBusy("cut.wav"));
}

// Five plays fill the five buffers. One hundred frames later a sixth play must reuse a buffer, so
// the list holds six entries while only five copies sound.
TEST_F(SoundBankTest, SixPlaysWithinOneBufferLengthKeepFiveCopiesAlive)
{
    bank_.LoadSound("beep.wav");
    for (int i = 0; i < 5; ++i)
        bank_.PlaySound("beep.wav", 0.0f);
    mixer_.Advance(100);
    bank_.PlaySound("beep.wav", 0.0f);
    EXPECT_EQ(PlayingBuffers("beep.wav"), 5);
    const std::vector<AudioMixer::VoiceId>& playing = bank_.PlayingSounds();
    ASSERT_EQ(playing.size(), 6u);
    std::vector<AudioMixer::VoiceId> firstFive(playing.begin(), playing.begin() + 5);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(std::count(firstFive.begin(), firstFive.end(), firstFive[i]), 1) << "the first five are distinct";
    EXPECT_NE(std::find(firstFive.begin(), firstFive.end(), playing[5]), firstFive.end())
        << "the sixth restarts one of the five";
    // The restarted copy runs a full length from the sixth play; the others end before it.
    mixer_.Advance(BeepFrames - 100);
    EXPECT_EQ(PlayingBuffers("beep.wav"), 1);
    mixer_.Advance(100);
    EXPECT_EQ(PlayingBuffers("beep.wav"), 0);
}

// Only buffer 0 counts here. After BeepFrames, buffer 0 has ended while buffer 1 still has half
// its length to go.
TEST_F(SoundBankTest, IsSoundBusyFollowsBufferZero)
{
    bank_.LoadSound("beep.wav");
    EXPECT_FALSE(bank_.IsSoundBusy("beep.wav"));
    bank_.PlaySound("beep.wav", 0.0f); // buffer 0
    EXPECT_TRUE(bank_.IsSoundBusy("beep.wav"));
    mixer_.Advance(BeepFrames / 2);
    bank_.PlaySound("beep.wav", 0.0f); // buffer 1
    mixer_.Advance(BeepFrames / 2);
    EXPECT_FALSE(bank_.IsBufferPlaying("beep.wav", 0));
    EXPECT_TRUE(bank_.IsBufferPlaying("beep.wav", 1));
    EXPECT_FALSE(bank_.IsSoundBusy("beep.wav")) << "buffer 0 is free again";
}

// PruneSounds(true) drops entries whose copy has ended. PruneSounds(false) clears the list without
// stopping the copies.
TEST_F(SoundBankTest, PruningDropsFinishedEntriesAndWithSoundOffEmptiesTheList)
{
    bank_.LoadSound("beep.wav");
    bank_.PlaySound("beep.wav", 0.0f);
    mixer_.Advance(BeepFrames / 2);
    bank_.PlaySound("beep.wav", 0.0f);
    mixer_.Advance(BeepFrames / 2);
    // By now the first copy ended exactly at BeepFrames, and the second is halfway through.
    bank_.PruneSounds(true);
    EXPECT_EQ(bank_.PlayingSounds().size(), 1u) << "the first copy has ended";

    bank_.PlaySound("beep.wav", 0.0f);
    bank_.PruneSounds(false);
    EXPECT_TRUE(bank_.PlayingSounds().empty());
    EXPECT_EQ(PlayingBuffers("beep.wav"), 2) << "sound off: the effects play on to their end";
}

TEST_F(SoundBankTest, StopAllSoundsStopsEveryBufferAndEmptiesTheList)
{
    bank_.LoadSound("beep.wav");
    for (int i = 0; i < 3; ++i)
        bank_.PlaySound("beep.wav", 0.0f);
    bank_.StopAllSounds();
    EXPECT_TRUE(bank_.PlayingSounds().empty());
    EXPECT_EQ(PlayingBuffers("beep.wav"), 0);
}

TEST_F(SoundBankTest, VolumeIsTruncatedToHundredthsOfADecibel)
{
    bank_.LoadSound("beep.wav");
    bank_.PlaySound("beep.wav", -600.9f);
    std::vector<float> out(2);
    // Renders one stereo frame into the two floats; out[0] is the left side.
    mixer_.Render(out.data(), 1);
    float source = BeepLevel / 32768.0f;
    // -600 (truncated) is a gain of 0.50119; rounding to -601 would give 0.50061.
    EXPECT_NEAR(out[0], source * 0.501187f, 2e-5f);
}

// Seeding 7 twice makes Range(0, 4) predict the buffer the bank picks, assuming the bank takes the
// next draw from the shared generator.
TEST_F(SoundBankTest, AllBuffersBusyPicksOneOfFiveWithTheSharedGenerator)
{
    bank_.LoadSound("beep.wav");
    for (int i = 0; i < 5; ++i)
        bank_.PlaySound("beep.wav", 0.0f);
    GameRandom::Seed(7);
    int expected = GameRandom::Range(0, 4);
    GameRandom::Seed(7);
    bank_.PlaySound("beep.wav", 0.0f);
    // The first five entries are the voices of buffers 0 to 4 in play order, so the index of the
    // expected entry names the restarted buffer.
    EXPECT_EQ(bank_.PlayingSounds().back(), bank_.PlayingSounds()[size_t(expected)]);
}

TEST_F(SoundBankTest, ReleaseEmptiesTheBankAndLeavesItSilentUntilTheNextInit)
{
    bank_.LoadSound("beep.wav");
    bank_.PlaySound("beep.wav", 0.0f);
    bank_.StopAllSounds();
    // From here on, loads and plays are ignored until InitSound is called again.
    bank_.ReleaseSounds();
    EXPECT_TRUE(bank_.Names().empty());
    EXPECT_FALSE(bank_.SoundAvailable());
    bank_.LoadSound("beep.wav");
    bank_.PlaySound("beep.wav", 0.0f);
    EXPECT_TRUE(bank_.Names().empty());
    EXPECT_TRUE(bank_.PlayingSounds().empty());
}

// The entry left from before the release must be dropped on pruning, not looked up in the new
// bank.
TEST_F(SoundBankTest, EntriesLeftFromAReleasedBankArePrunedSafely)
{
    bank_.LoadSound("beep.wav");
    bank_.PlaySound("beep.wav", 0.0f);
    bank_.ReleaseSounds(); // without StopAllSounds first
    bank_.InitSound(&mixer_);
    bank_.LoadSound("beep.wav");
    bank_.PlaySound("beep.wav", 0.0f);
    bank_.PruneSounds(true);
    EXPECT_EQ(bank_.PlayingSounds().size(), 1u) << "the released buffer's entry is dropped";
}

TEST(SoundBankWithoutDevice, EveryOperationIsANoOp)
{
    SoundBank bank("/nonexistent");
    bank.InitSound(nullptr);
    bank.LoadSound("beep.wav");
    bank.PlaySound("beep.wav", 0.0f);
    EXPECT_FALSE(bank.SoundAvailable());
    EXPECT_TRUE(bank.Names().empty());
    EXPECT_FALSE(bank.IsSoundBusy("beep.wav"));
}

TEST(EffectVolumes, NormalAndSoftFormulas)
{
    // Worked values: at 100, normal is 0 and soft is 1000 lower. At 50, normal is -5000 and soft
    // is 500 lower still.
    EXPECT_EQ(NormalEffectVolume(100), 0);
    EXPECT_EQ(NormalEffectVolume(50), -5000);
    EXPECT_EQ(SoftEffectVolume(100), -1000);
    EXPECT_EQ(SoftEffectVolume(50), -5500);
}
} // namespace
