/*
 * Tests MusicPlayer over an AudioMixer running at 44100 frames a second. It covers random track
 * choice, track paths, and how an options volume level becomes the master volume and the mixer's
 * music gain. It also loads and plays MIDI tracks written into a temporary folder. Time passes
 * only when a test advances or renders the mixer, so a track's end is seen only after enough
 * frames. UpdateMusic takes a restart Countdown and starts the next track once that countdown runs
 * out. CreateMusic must come before volume changes take effect, and the last test needs an
 * installed SoundFont.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/music_player.h"
#include "audio_test_files.h"
#include "core/random.h"
#include "platform/audio_gain.h"
#include "support/temp_folder.h"

using namespace kollo2;

using namespace audio_test;

namespace {
constexpr int Rate = 44100;

TEST(PlayRandomTrack, NeverRepeatsAndNeverStartsWithTrackOne)
{
    for (uint32_t seed : {1u, 2u, 99u, 12345u, 0xdeadbeefu}) {
        // Seeds the shared game random source, so each run draws the same tracks.
        GameRandom::Seed(seed);
        // A player without a mixer still chooses tracks, which is all this test uses.
        MusicPlayer player(nullptr);
        player.PlayRandomTrack(MusicPlayer::TrackCount, false);
        EXPECT_NE(player.CurrentTrack(), 1) << "seed " << seed;
        // 300 draws per seed; each must differ from the one before and stay between 1 and
        // TrackCount.
        for (int i = 0; i < 300; ++i) {
            int before = player.CurrentTrack();
            player.PlayRandomTrack(MusicPlayer::TrackCount, false);
            EXPECT_EQ(player.PreviousTrack(), before);
            EXPECT_NE(player.CurrentTrack(), before) << "seed " << seed << " draw " << i;
            EXPECT_GE(player.CurrentTrack(), 1);
            EXPECT_LE(player.CurrentTrack(), MusicPlayer::TrackCount);
        }
    }
}

TEST(PlayRandomTrack, TrackPathIsUnderTheWorkingFolder)
{
    MusicPlayer player(nullptr);
    player.SetWorkingFolder("/games/kollo2");
    // Tracks are named by number inside the midi folder under the working folder.
    EXPECT_EQ(player.TrackPath(7), "/games/kollo2/midi/7.mid");
}

struct VolumeCase {
    bool musicOn;
    int musicVolume;
    int master;
};

class MasterVolume : public testing::TestWithParam<VolumeCase> {};

TEST_P(MasterVolume, IsLevelMinusFiveThousand)
{
    AudioMixer mixer(Rate);
    MusicPlayer player(&mixer, {});
    // Without CreateMusic the volume is not changed, as the next test shows.
    player.CreateMusic();
    player.SetMusicVolume(MusicPlayer::VolumeLevel(GetParam().musicOn, GetParam().musicVolume));
    EXPECT_EQ(player.MasterVolume(), GetParam().master);
    EXPECT_FLOAT_EQ(mixer.MusicGain(), GainFromVolume(GetParam().master));
}

// The cases fit a level of 50 per volume point when music is on and 0 when it is off, less 5000:
// volume 75 gives a level of 3750 and a master of -1250.
INSTANTIATE_TEST_SUITE_P(Options, MasterVolume,
                         testing::Values(VolumeCase{true, 100, 0}, VolumeCase{true, 50, -2500},
                                         VolumeCase{true, 75, -1250}, VolumeCase{false, 100, -5000},
                                         VolumeCase{false, 50, -5000}));

TEST(MasterVolumeWithoutSynth, IsNotChanged)
{
    AudioMixer mixer(Rate);
    MusicPlayer player(&mixer, {});
    player.SetMusicVolume(0);
    EXPECT_EQ(player.MasterVolume(), 0);
    // 1.0 is the mixer's music gain when nothing has set it.
    EXPECT_FLOAT_EQ(mixer.MusicGain(), 1.0f);
}

class MusicPlayerTest : public testing::Test {
protected:
    MusicPlayerTest() : player_(&mixer_, {})
    {
        // Nine one-second tracks, as the game ships nine.
        for (int n = 1; n <= MusicPlayer::TrackCount; ++n)
            WriteBytes(folder_.Path() / "midi" / (std::to_string(n) + ".mid"), TinyMidi(2, n));
        player_.SetWorkingFolder(folder_.Path().string());
        // The player is given no SoundFont paths, so CreateMusic reports the missing SoundFont;
        // capturing stderr here keeps that message out of the tests' own checks.
        testing::internal::CaptureStderr(); // the missing SoundFont is reported once
        player_.CreateMusic();
        soundFontMessage_ = testing::internal::GetCapturedStderr();
    }

    // Truncates to whole frames: 0.05 seconds is 2205 frames.
    void Seconds(double seconds) { mixer_.Advance(int(seconds * Rate)); }

    TempFolder folder_;
    AudioMixer mixer_{Rate};
    MusicPlayer player_;
    std::string soundFontMessage_;
};

TEST_F(MusicPlayerTest, TrackPlaysForItsLengthEvenWithoutASoundFont)
{
    EXPECT_NE(soundFontMessage_.find("SoundFont"), std::string::npos) << soundFontMessage_;
    player_.LoadTrack(player_.TrackPath(3), true);
    EXPECT_FALSE(player_.IsTrackPlaying());
    player_.PlayTrack(true);
    EXPECT_TRUE(player_.IsTrackPlaying());
    // At 0.9 seconds the one-second track still plays, and by 1.1 seconds it has ended, even
    // without a SoundFont to sound it.
    Seconds(0.9);
    EXPECT_TRUE(player_.IsTrackPlaying());
    Seconds(0.2);
    EXPECT_FALSE(player_.IsTrackPlaying());
}

TEST_F(MusicPlayerTest, WithoutSoundNothingIsLoadedOrPlayed)
{
    // With sound off nothing is loaded, so PlayTrack has nothing to start.
    player_.LoadTrack(player_.TrackPath(3), false);
    player_.PlayTrack(false);
    EXPECT_FALSE(player_.HasTrack());
    EXPECT_FALSE(player_.IsTrackPlaying());
}

TEST_F(MusicPlayerTest, MissingTrackIsReportedOnceAndPlaysNothing)
{
    // Only tracks 1 to 9 were written.
    std::string missing = (folder_.Path() / "midi" / "10.mid").string();
    testing::internal::CaptureStderr();
    player_.LoadTrack(missing, true);
    player_.PlayTrack(true);
    player_.LoadTrack(missing, true);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(player_.IsTrackPlaying());
    EXPECT_NE(said.find("10.mid"), std::string::npos) << said;
    // The missing file is reported on its first load only, on one line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "said once: " << said;
    EXPECT_EQ(said.find("SoundFont"), std::string::npos) << "the SoundFont was already reported";

    // A failed load does not block the next one.
    player_.LoadTrack(player_.TrackPath(2), true);
    player_.PlayTrack(true);
    EXPECT_TRUE(player_.IsTrackPlaying()) << "the next good track plays again";
}

TEST_F(MusicPlayerTest, StopMusicStopsUntilTheNextTrackIsLoaded)
{
    player_.LoadTrack(player_.TrackPath(4), true);
    player_.PlayTrack(true);
    player_.StopMusic();
    EXPECT_FALSE(player_.IsTrackPlaying());
    // StopMusic drops the loaded track, so PlayTrack alone cannot resume it.
    player_.PlayTrack(true);
    EXPECT_FALSE(player_.IsTrackPlaying());
    player_.LoadTrack(player_.TrackPath(4), true);
    player_.PlayTrack(true);
    EXPECT_TRUE(player_.IsTrackPlaying());
}

TEST_F(MusicPlayerTest, MusicOffKeepsTheTrackPlayingFaintly)
{
    player_.LoadTrack(player_.TrackPath(5), true);
    player_.PlayTrack(true);
    // Music off means a master volume of -5000, quiet but not stopped.
    player_.SetMusicVolume(MusicPlayer::VolumeLevel(false, 100));
    Seconds(0.2);
    EXPECT_TRUE(player_.IsTrackPlaying());
    EXPECT_EQ(player_.MasterVolume(), -5000);
    player_.SetMusicVolume(MusicPlayer::VolumeLevel(true, 100));
    EXPECT_TRUE(player_.IsTrackPlaying());
    EXPECT_EQ(player_.MasterVolume(), 0);
}

TEST_F(MusicPlayerTest, NextTrackFollowsAfterFourSecondsOfPlayOnly)
{
    Countdown restart;
    // Two seconds until its first run-out.
    restart.Start(2.0f, 0);
    const float dt = 0.05f;
    player_.PlayRandomTrack(MusicPlayer::TrackCount, true);
    player_.PlayTrack(true);
    int firstTrack = player_.CurrentTrack();
    double time = 0.0;
    double trackEnded = -1.0;
    double nextStarted = -1.0;
    // 200 frames of 0.05 seconds allow up to ten seconds, enough for a one-second track and the
    // wait after it.
    for (int frame = 0; frame < 200 && nextStarted < 0.0; ++frame) {
        // Half a second of menu (no play frames) right after the track ends does not count.
        if (trackEnded >= 0.0 && time - trackEnded < 0.5) {
            Seconds(dt);
            time += dt;
            continue;
        }
        Seconds(dt);
        time += dt;
        restart.Tick(dt);
        // Records when the first track is first seen to have ended.
        if (trackEnded < 0.0 && !player_.IsTrackPlaying())
            trackEnded = time;
        // Sound is on at level 5000, which is full volume.
        player_.UpdateMusic(restart, false, 5000, true);
        if (player_.CurrentTrack() != firstTrack)
            nextStarted = time;
    }
    ASSERT_GT(trackEnded, 0.0);
    ASSERT_GT(nextStarted, 0.0);
    EXPECT_TRUE(player_.IsTrackPlaying());
    // Four seconds of play frames plus the half-second gap after the track ends; the 0.11
    // tolerance allows about two frames.
    EXPECT_NEAR(nextStarted - trackEnded, 4.5, 0.11) << "four seconds of play plus half a second of menu";
}

TEST_F(MusicPlayerTest, ANewTrackStartsAtTheOptionsVolumeAndTheTickFollowsThem)
{
    // A default Countdown counts as run out.
    Countdown restart; // run out: the next track starts in this update
    player_.UpdateMusic(restart, false, MusicPlayer::VolumeLevel(false, 100), true);
    ASSERT_TRUE(player_.IsTrackPlaying());
    EXPECT_EQ(player_.MasterVolume(), -5000) << "music off is faint from the first note";
    EXPECT_FLOAT_EQ(mixer_.MusicGain(), GainFromVolume(-5000));
    // Starting a track restarts the countdown at 2 seconds.
    EXPECT_FLOAT_EQ(restart.value, 2.0f);
    player_.UpdateMusic(restart, false, 2500, true);
    // With the second argument false, the new level is not applied.
    EXPECT_EQ(player_.MasterVolume(), -5000) << "between ticks the volume holds";
    // With it true, level 2500 takes effect: 2500 - 5000 = -2500.
    player_.UpdateMusic(restart, true, 2500, true);
    EXPECT_EQ(player_.MasterVolume(), -2500);
}
} // namespace

namespace {
std::vector<float> RenderSeconds(AudioMixer& mixer, double seconds)
{
    // 0.3 seconds is 13230 frames, or 26460 interleaved samples.
    std::vector<float> out(size_t(seconds * Rate) * 2);
    mixer.Render(out.data(), int(out.size() / 2));
    return out;
}

float Peak(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(NextTrack, StartsOnAFreshSynthesiserThatStillHasItsSoundFont)
{
    const std::string soundFont = FindSoundFont();
    // This test fails, rather than skips, when no SoundFont is found.
    ASSERT_FALSE(soundFont.empty()) << "no General MIDI SoundFont installed (timgm6mb-soundfont)";
    TempFolder folder;
    for (int n : {1, 2})
        WriteBytes(folder.Path() / "midi" / (std::to_string(n) + ".mid"), TinyMidi(8, 0));
    AudioMixer mixer(Rate);
    MusicPlayer player(&mixer, {soundFont});
    player.SetWorkingFolder(folder.Path().string());
    player.CreateMusic();
    player.LoadTrack(player.TrackPath(1), true);
    player.PlayTrack(true);
    const float firstPeak = Peak(RenderSeconds(mixer, 0.3));
    ASSERT_GT(firstPeak, 0.01f) << "the first track sounds";
    // This sets a master of -2500; the load below must reset it to full.
    player.SetMusicVolume(MusicPlayer::VolumeLevel(true, 50));

    // Mid-note, as a level start meets the music.
    player.LoadTrack(player.TrackPath(2), true);
    // Loading a track starts again at master 0 and gain 1, whatever level was set before.
    EXPECT_EQ(player.MasterVolume(), 0);
    EXPECT_FLOAT_EQ(mixer.MusicGain(), 1.0f);
    // The first 0.1 second after the switch is discarded; the next 0.1 second must be 40 dB (a
    // factor of 100) below the first track's peak.
    RenderSeconds(mixer, 0.1);
    EXPECT_LT(Peak(RenderSeconds(mixer, 0.1)), firstPeak / 100.0f)
        << "the last track is gone at once (its reverb 40 dB down), as on a new synthesiser";

    player.PlayTrack(true);
    // Once played, the new track must reach at least half the first track's peak.
    EXPECT_GT(Peak(RenderSeconds(mixer, 0.3)), firstPeak / 2.0f) << "the next track sounds as loud";
}
} // namespace
