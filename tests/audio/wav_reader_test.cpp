/*
 * Checks ReadWav on RIFF WAVE byte buffers built by the audio_test helpers, using three tables.
 * Good files must yield the expected format fields and data, and short data chunks must be padded
 * with silence. Bad files must be refused with an error containing a given phrase and leave the
 * data empty. It also checks the error text from ReadWavFile on a missing path, and ConvertToMix,
 * which turns PCM into stereo floats at the mixer's rate.
 */
#include <gtest/gtest.h>

#include "audio/wav_reader.h"
#include "audio_test_files.h"
#include "platform/audio_convert.h"

using namespace kollo2;

using namespace audio_test;

namespace {
// Holds one file with the format fields and data bytes the reader must report for it.
struct GoodCase {
    const char* name;
    Bytes file;
    uint16_t tag, channels;
    uint32_t rate;
    uint16_t bits, extraBytes;
    Bytes data;
};

// Extensible format: 22 extra bytes (valid bits, channel mask, sub-format whose
// first two bytes are the PCM tag).
Bytes ExtensiblePcmExtra()
{
    Bytes extra;
    // Sixteen valid bits, then channel mask 3. The sub-format comes after, and the 14 filler bytes
    // complete its 16 bytes, for 2 + 4 + 16 = 22.
    Put16(extra, 16);
    Put32(extra, 3);
    Put16(extra, 1);
    for (int i = 0; i < 14; ++i)
        extra.push_back(uint8_t(i));
    return extra;
}

// Two little-endian stereo frames holding 1, 32767, -32768 and 2, as the 16-bit conversion test
// checks.
const Bytes Stereo16 = {0x01, 0x00, 0xff, 0x7f, 0x00, 0x80, 0x02, 0x00};

std::vector<GoodCase> GoodCases()
{
    return {
        {"Mono8", SimpleWav(1, 11025, 8, {0, 128, 255}), 1, 1, 11025, 8, 0, {0, 128, 255}},
        {"Stereo16", SimpleWav(2, 44100, 16, Stereo16), 1, 2, 44100, 16, 0, Stereo16},
        {"ExtensibleWithExtraBytes",
         Riff({{"fmt ", FmtPayload(0xfffe, 2, 22050, 16, ExtensiblePcmExtra()), {}}, {"data", Stereo16, {}}}),
         0xfffe, 2, 22050, 16, 22, Stereo16},
        {"UnknownOddChunkBeforeData",
         Riff({{"fmt ", FmtPayload(1, 1, 8000, 8), {}}, {"LIST", {'a', 'b', 'c'}, {}}, {"data", {7, 9}, {}}}), 1,
         1, 8000, 8, 0, {7, 9}},
        {"DataBeforeFormat", Riff({{"data", {1, 2}, {}}, {"fmt ", FmtPayload(1, 1, 8000, 8), {}}}), 1, 1, 8000, 8,
         0, {1, 2}},
    };
}

class WavReaderGood : public testing::TestWithParam<GoodCase> {};

TEST_P(WavReaderGood, ReadsFormatAndData)
{
    const GoodCase& c = GetParam();
    WavSound sound;
    std::string error;
    ASSERT_TRUE(ReadWav(c.file, sound, error)) << error;
    EXPECT_EQ(sound.format.tag, c.tag);
    EXPECT_EQ(sound.format.channels, c.channels);
    EXPECT_EQ(sound.format.sampleRate, c.rate);
    EXPECT_EQ(sound.format.bitsPerSample, c.bits);
    EXPECT_EQ(sound.format.extraBytes, c.extraBytes);
    EXPECT_TRUE(sound.format.IsPcm());
    EXPECT_EQ(sound.data, c.data);
    // Equals the data size because nothing here needs padding.
    EXPECT_EQ(sound.storedBytes, c.data.size());
}

INSTANTIATE_TEST_SUITE_P(Files, WavReaderGood, testing::ValuesIn(GoodCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct PaddingCase {
    uint16_t bits;
    uint8_t silence;
};

class WavReaderShortData : public testing::TestWithParam<PaddingCase> {};

TEST_P(WavReaderShortData, PadsToDeclaredSizeWithSilence)
{
    // The third field overrides the declared size: the chunk claims 10 bytes but holds only 2.
    Bytes file = Riff({{"fmt ", FmtPayload(1, 1, 8000, GetParam().bits), {}}, {"data", {5, 6}, 10u}});
    WavSound sound;
    std::string error;
    ASSERT_TRUE(ReadWav(file, sound, error)) << error;
    ASSERT_EQ(sound.data.size(), 10u);
    EXPECT_EQ(sound.storedBytes, 2u);
    EXPECT_EQ(sound.data[0], 5);
    EXPECT_EQ(sound.data[1], 6);
    for (size_t i = 2; i < sound.data.size(); ++i)
        EXPECT_EQ(sound.data[i], GetParam().silence) << "byte " << i;
}

// Silence is 128, the unsigned midpoint, for 8-bit samples and 0 for signed 16-bit ones.
INSTANTIATE_TEST_SUITE_P(Bits, WavReaderShortData, testing::Values(PaddingCase{8, 128}, PaddingCase{16, 0}));

struct BadCase {
    const char* name;
    Bytes file;
    const char* errorPart;
};

// A non-PCM format whose count of extra bytes runs past its 18-byte chunk.
Bytes ExtraBytesPastChunk()
{
    // The empty extra block makes an 18-byte chunk whose last two bytes are the extra count.
    // Setting its low byte at offset 16 to 40 claims far more than remains.
    Bytes fmt = FmtPayload(2, 1, 8000, 4, Bytes{});
    fmt[16] = 40;
    return Riff({{"fmt ", fmt, {}}, {"data", {1}, {}}});
}

Bytes CutAfter(Bytes file, size_t bytes)
{
    file.resize(bytes);
    return file;
}

std::vector<BadCase> BadCases()
{
    // Its layout is 12 header bytes, 8 + 16 for the format chunk, then the data chunk, so the cuts
    // below fall at 8, 30 and 36.
    Bytes good = SimpleWav(1, 8000, 8, {1, 2, 3, 4});
    return {
        {"Empty", {}, "not a RIFF WAVE"},
        {"NotWave", CutAfter(good, 8), "not a RIFF WAVE"},
        {"CutInsideFormat", CutAfter(good, 12 + 8 + 10), "shorter than 16"},
        {"CutBeforeData", CutAfter(good, 12 + 8 + 16), "no \"data\""},
        {"NoFormat", Riff({{"data", {1, 2}, {}}}), "no \"fmt \""},
        {"FloatIsNotPcm", Riff({{"fmt ", FmtPayload(3, 1, 8000, 32, Bytes{}), {}}, {"data", {1, 2, 3, 4}, {}}}),
         "not PCM"},
        {"ExtraBytesPastChunk", ExtraBytesPastChunk(),
         "extra format bytes"},
        {"ThreeChannels", Riff({{"fmt ", FmtPayload(1, 3, 8000, 8), {}}, {"data", {1, 2, 3}, {}}}), "channels"},
        {"TwentyFourBits", Riff({{"fmt ", FmtPayload(1, 1, 8000, 24), {}}, {"data", {1, 2, 3}, {}}}), "bits"},
        {"HostileDataSize", Riff({{"fmt ", FmtPayload(1, 2, 44100, 16), {}}, {"data", {1, 2, 3, 4}, 0xfffffff0u}}),
         "longer than"},
        {"HostileChunkSizeHidesData",
         Riff({{"fmt ", FmtPayload(1, 1, 8000, 8), {}}, {"junk", {}, 0xffffffffu}, {"data", {1, 2}, {}}}),
         "no \"data\""},
        {"ZeroRate", Riff({{"fmt ", FmtPayload(1, 1, 0, 8), {}}, {"data", {1}, {}}}), "sample rate"},
    };
}

class WavReaderBad : public testing::TestWithParam<BadCase> {};

TEST_P(WavReaderBad, RefusesWithReason)
{
    WavSound sound;
    std::string error;
    EXPECT_FALSE(ReadWav(GetParam().file, sound, error));
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    // A refused read must leave no data behind.
    EXPECT_TRUE(sound.data.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, WavReaderBad, testing::ValuesIn(BadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavReaderFile, MissingFileIsAnError)
{
    WavSound sound;
    std::string error;
    EXPECT_FALSE(ReadWavFile("/nonexistent/kollo2/none.wav", sound, error));
    // Expected to be the system's message for a missing file.
    EXPECT_EQ(error, "No such file or directory");
}

TEST(ConvertToMix, EightBitMonoIsDoubledInRateAndSpreadToBothSides)
{
    // The fields are tag, channels, rate, bytes per second, block size and bits. 22050 Hz mono
    // 8-bit gives 22050 bytes per second and 1-byte blocks.
    PcmFormat format{PcmFormat::PcmTag, 1, 22050, 22050, 1, 8};
    Bytes data = {128, 192, 64};
    auto mix = ConvertToMix(format, data, 44100);
    ASSERT_EQ(mix->FrameCount(), 6u);
    // Samples 128, 192 and 64 become 0, 0.5 and -0.5. Doubling the rate inserts midpoints, 0.25
    // and 0, and the last sample, having no successor, is repeated.
    const std::vector<float> expectedLeft = {0.0f, 0.25f, 0.5f, 0.0f, -0.5f, -0.5f};
    for (size_t i = 0; i < expectedLeft.size(); ++i) {
        EXPECT_FLOAT_EQ(mix->stereo[i * 2], expectedLeft[i]) << "frame " << i;
        EXPECT_FLOAT_EQ(mix->stereo[i * 2 + 1], expectedLeft[i]) << "frame " << i;
    }
}

TEST(ConvertToMix, SixteenBitStereoKeepsItsSidesAtTheSameRate)
{
    // 44100 frames of 4 bytes give 176400 bytes per second.
    PcmFormat format{PcmFormat::PcmTag, 2, 44100, 176400, 4, 16};
    auto mix = ConvertToMix(format, Stereo16, 44100);
    ASSERT_EQ(mix->FrameCount(), 2u);
    EXPECT_FLOAT_EQ(mix->stereo[0], 1.0f / 32768.0f);
    EXPECT_FLOAT_EQ(mix->stereo[1], 32767.0f / 32768.0f);
    EXPECT_FLOAT_EQ(mix->stereo[2], -1.0f);
    EXPECT_FLOAT_EQ(mix->stereo[3], 2.0f / 32768.0f);
}

TEST(ConvertToMix, UnsupportedFormatGivesNoSamples)
{
    // Tag 3 is not PCM, so no frames are produced.
    PcmFormat format{3, 1, 8000, 32000, 4, 32};
    EXPECT_EQ(ConvertToMix(format, Bytes(16, 1), 44100)->FrameCount(), 0u);
}
} // namespace
