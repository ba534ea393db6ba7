/*
 * Feeds ReadMidi with TinyMidi files, a hand-made drum track and damaged copies of a good file.
 * For good files it checks the summary ReadMidi fills: format, track count, division, duration,
 * instruments and drum use. For damaged files it checks that ReadMidi refuses them with an error
 * naming the fault.
 */
#include <gtest/gtest.h>

#include "audio/midi_file.h"
#include "audio_test_files.h"

using namespace kollo2;

using namespace audio_test;

namespace {
TEST(MidiFile, SummarisesATinyTrack)
{
    MidiSummary summary;
    std::string error;
    ASSERT_TRUE(ReadMidi(TinyMidi(4, 33), summary, error)) << error;
    EXPECT_EQ(summary.format, 0);
    EXPECT_EQ(summary.declaredTracks, 1);
    EXPECT_EQ(summary.division, 96);
    // Without a tempo event, 120 beats a minute holds, so each quarter note takes half a second.
    EXPECT_DOUBLE_EQ(summary.durationSeconds, 2.0) << "four quarter notes at 120 a minute";
    ASSERT_EQ(summary.instruments.size(), 1u);
    EXPECT_EQ(summary.instruments[0], (MidiSummary::Instrument{0, 33}));
    EXPECT_FALSE(summary.usesDrums);
    EXPECT_STREQ(GeneralMidiFamily(33), "Bass");
}

TEST(MidiFile, TempoChangesTheDuration)
{
    MidiSummary summary;
    std::string error;
    // At 250000 microseconds a quarter note, four quarters take one second.
    ASSERT_TRUE(ReadMidi(TinyMidi(4, 0, 250000), summary, error)) << error;
    EXPECT_DOUBLE_EQ(summary.durationSeconds, 1.0);
}

TEST(MidiFile, RunningStatusAndDrumsAreUnderstood)
{
    Bytes file = TinyMidi(1);
    // Replace the single note with drum notes that use running status.
    Bytes track = {0x00, 0x99, 36, 100, 0x30, 38, 100, 0x30, 0x89, 36, 0, 0x00, 0xff, 0x2f, 0x00};
    // Keeps only the 14-byte MThd chunk and drops TinyMidi's track.
    file.resize(14);
    // The track is shorter than 256 bytes, so its length fits in the last of the four length
    // bytes.
    file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, 0, uint8_t(track.size())});
    file.insert(file.end(), track.begin(), track.end());
    MidiSummary summary;
    std::string error;
    ASSERT_TRUE(ReadMidi(file, summary, error)) << error;
    EXPECT_TRUE(summary.usesDrums);
    EXPECT_DOUBLE_EQ(summary.durationSeconds, 0.5);
}

struct BadMidi {
    const char* name;
    Bytes file;
    const char* errorPart;
};

std::vector<BadMidi> BadFiles()
{
    Bytes good = TinyMidi(2);
    Bytes cutTrack = good;
    // Drops the last six bytes, so the track's declared length runs beyond the data.
    cutTrack.resize(cutTrack.size() - 6);
    Bytes moreTracks = good;
    // Byte 11 is the low byte of the header's track count.
    moreTracks[11] = 3;
    Bytes longTrack = good;
    // Bytes 18 to 21 hold the track length after MTrk; setting the lowest of them to 0xff makes
    // the length exceed the file.
    longTrack[21] = 0xff;
    Bytes noStatus = good;
    // Track events begin at byte 22 with delta 0 followed by the program change status; 0x40 is a
    // data byte with no earlier status to run on.
    noStatus[22 + 1] = 0x40; // the first event loses its status byte
    return {
        {"NotMidi", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a Standard MIDI File"},
        {"TrackRunsPastEnd", cutTrack, "past the end"},
        {"MissingTracks", moreTracks, "announces 3 tracks"},
        {"TrackLengthPastEnd", longTrack, "past the end"},
        {"DataWithoutStatus", noStatus, "running status"},
    };
}

class MidiFileBad : public testing::TestWithParam<BadMidi> {};

TEST_P(MidiFileBad, RefusesWithReason)
{
    MidiSummary summary;
    std::string error;
    EXPECT_FALSE(ReadMidi(GetParam().file, summary, error));
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Files, MidiFileBad, testing::ValuesIn(BadFiles()),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
