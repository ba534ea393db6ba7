// The nine generated tracks: well-formed Standard MIDI files of one to three
// minutes with melody, harmony and bass voices and drums on channel 10, all
// different, and audible when synthesised.
#include <gtest/gtest.h>
#include <fluidsynth.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "music/smf_file.h"

namespace {
// Builds DATA_DIR/midi/N.mid for track N.
std::string TrackPath(int n) { return std::string(DATA_DIR) + "/midi/" + std::to_string(n) + ".mid"; }

class MusicTrack : public testing::TestWithParam<int> {};

TEST_P(MusicTrack, IsAFullGeneralMidiPiece)
{
    SmfFile smf;
    ASSERT_TRUE(ReadSmfFile(TrackPath(GetParam()), smf));
    // Format 1 stores several tracks played together.
    EXPECT_EQ(smf.format, 1);
    ASSERT_GT(smf.ticksPerBeat, 0);
    const double seconds = smf.SecondsAt(smf.lastTick);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);

    std::set<int> channelsWithNotes, channelsWithProgram;
    // A note-on with velocity 0 counts as a note-off in MIDI, so only velocities above 0 mark a
    // channel as sounding. The low nibble of the status is the channel, and channel 9 is MIDI
    // channel 10, the drum channel.
    for (const SmfMessage& m : smf.messages) {
        if ((m.status & 0xf0) == 0x90 && m.data2 > 0)
            channelsWithNotes.insert(m.status & 0x0f);
        if ((m.status & 0xf0) == 0xc0)
            channelsWithProgram.insert(m.status & 0x0f);
    }
    // The notes must fall exactly on channels 0, 1, 2 and 9 and on no other channel.
    EXPECT_EQ(channelsWithNotes, (std::set<int>{0, 1, 2, 9}));
    EXPECT_TRUE(channelsWithProgram.count(0) && channelsWithProgram.count(1) && channelsWithProgram.count(2));
}

// Synthesises the first seconds of a track offline, the way the game's
// music is rendered, and measures the level.
double RenderedRms(const std::string& path, double seconds)
{
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(), delete_fluid_settings);
    // Sample timing makes the player advance with the samples the synth writes, not with the wall
    // clock, so offline rendering still plays the file.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", 22050);
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    // Returning −1 lets the test tell a load failure apart from silence, since an RMS level is
    // never negative.
    if (fluid_synth_sfload(synth.get(), "/usr/share/sounds/sf2/TimGM6mb.sf2", 1) == FLUID_FAILED)
        return -1;
    std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()), delete_fluid_player);
    if (fluid_player_add(player.get(), path.c_str()) != FLUID_OK || fluid_player_play(player.get()) != FLUID_OK)
        return -1;
    // Four seconds at 22050 Hz is 88200 frames per channel.
    const int frames = int(seconds * 22050);
    std::vector<float> left(frames), right(frames);
    // Writes each channel into its own buffer, starting at offset 0 with a step of 1.
    fluid_synth_write_float(synth.get(), frames, left.data(), 0, 1, right.data(), 0, 1);
    double sum = 0;
    for (int i = 0; i < frames; ++i)
        sum += double(left[i]) * left[i] + double(right[i]) * right[i];
    fluid_player_stop(player.get());
    // The mean square is taken over both channels, hence the division by 2 × frames.
    return std::sqrt(sum / (2.0 * frames));
}

TEST_P(MusicTrack, SoundsWhenSynthesised)
{
    const double rms = RenderedRms(TrackPath(GetParam()), 4.0);
    ASSERT_GE(rms, 0) << "soundfont or file could not be loaded";
    // −40 dB full scale is an RMS of 0.01. The 1e-12 keeps log10 defined on total silence.
    EXPECT_GT(20 * std::log10(rms + 1e-12), -40.0);
}

// The range's end is exclusive, so this covers tracks 1 to 9.
INSTANTIATE_TEST_SUITE_P(AllNine, MusicTrack, testing::Range(1, 10));

TEST(MusicTracks, AreAllDifferent)
{
    std::set<std::tuple<std::uint32_t, int, int>> styles; // tempo, melody and harmony instruments
    for (int n = 1; n <= 9; ++n) {
        SmfFile smf;
        ASSERT_TRUE(ReadSmfFile(TrackPath(n), smf));
        int melody = -1, harmony = -1;
        for (const SmfMessage& m : smf.messages) {
            // The status must equal 0xC0 or 0xC1 exactly, so only program changes on channels 0
            // and 1 count. A later change replaces an earlier one.
            if (m.status == 0xc0)
                melody = m.data1;
            if (m.status == 0xc1)
                harmony = m.data1;
        }
        ASSERT_FALSE(smf.tempoAt.empty());
        // The tempo taken is the value of the map's first entry.
        styles.insert({smf.tempoAt.begin()->second, melody, harmony});
    }
    // Nine distinct triples mean no two tracks share the same tempo, melody instrument and harmony
    // instrument.
    EXPECT_EQ(styles.size(), 9u);
}
} // namespace
