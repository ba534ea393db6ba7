// The nine generated tracks, read by the game's MIDI reader and played by the
// game's music player offline: one to three minutes each, a melody, harmony
// and bass instrument and the drum channel, all different, and audible all
// through their first twenty seconds, which are kept under build/music/ to
// listen to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "audio/midi_file.h"
#include "audio/music_player.h"
#include "wav_writer.h"

using namespace kollo2;

namespace {
MidiSummary Summary(int track)
{
    const std::string path = std::string(DATA_DIR) + "/midi/" + std::to_string(track) + ".mid";
    std::vector<uint8_t> bytes;
    std::string error;
    MidiSummary summary;
    EXPECT_TRUE(ReadMidiFileBytes(path, bytes, error)) << path << ": " << error;
    EXPECT_TRUE(ReadMidi(bytes, summary, error)) << path << ": " << error;
    return summary;
}

int ProgramOn(const MidiSummary& summary, int channel)
{
    for (const MidiSummary::Instrument& instrument : summary.instruments)
        if (instrument.channel == channel)
            return instrument.program;
    return -1;
}

class MusicTrack : public testing::TestWithParam<int> {};

TEST_P(MusicTrack, IsAFullGeneralMidiPiece)
{
    const MidiSummary summary = Summary(GetParam());
    EXPECT_EQ(summary.format, 1);
    EXPECT_GE(summary.durationSeconds, 60.0);
    EXPECT_LE(summary.durationSeconds, 180.0);
    EXPECT_TRUE(summary.usesDrums);
    for (int channel : {0, 1, 2})
        EXPECT_GE(ProgramOn(summary, channel), 0) << "no instrument on channel " << channel + 1;
}

TEST_P(MusicTrack, PlaysAudiblyThroughItsFirstTwentySeconds)
{
    constexpr int rate = 44100, seconds = 20, window = 5;
    AudioMixer mixer(rate);
    MusicPlayer music(&mixer);
    music.SetWorkingFolder(DATA_DIR);
    music.LoadTrack(music.TrackPath(GetParam()), true);
    ASSERT_TRUE(music.HasTrack());
    music.PlayTrack(true);
    music.SetMusicVolume(MusicPlayer::VolumeLevel(true, 100));

    std::vector<float> stereo(std::size_t(rate) * seconds * 2);
    mixer.Render(stereo.data(), rate * seconds);
    EXPECT_TRUE(music.IsTrackPlaying());

    // Every five seconds has sound in it: no part of the opening is silent.
    const std::size_t windowSamples = std::size_t(rate) * window * 2;
    for (std::size_t start = 0; start < stereo.size(); start += windowSamples) {
        double sum = 0;
        for (std::size_t i = start; i < start + windowSamples; ++i)
            sum += double(stereo[i]) * stereo[i];
        const double rms = std::sqrt(sum / double(windowSamples));
        EXPECT_GT(20 * std::log10(rms + 1e-12), -40.0) << "seconds " << start / 2 / rate << " onwards";
    }

    std::vector<std::int16_t> pcm(stereo.size());
    std::transform(stereo.begin(), stereo.end(), pcm.begin(),
                   [](float s) { return std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
    const std::filesystem::path folder = std::filesystem::path(TOOLS_DIR) / "music";
    std::filesystem::create_directories(folder);
    WriteWav(folder / (std::to_string(GetParam()) + ".wav"), pcm, rate, 2);
}

INSTANTIATE_TEST_SUITE_P(AllNine, MusicTrack, testing::Range(1, 10));

TEST(MusicTracks, HaveTheirOwnBands)
{
    std::set<std::pair<int, int>> bands; // melody and harmony instruments
    for (int n = 1; n <= 9; ++n) {
        const MidiSummary summary = Summary(n);
        bands.insert({ProgramOn(summary, 0), ProgramOn(summary, 1)});
    }
    EXPECT_EQ(bands.size(), 9u);
}
} // namespace
