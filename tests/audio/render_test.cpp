// Mixes music and effects offline through the real mixer and synthesiser, and
// writes the result to build/audio/music_and_effects.wav for a person to hear.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "audio/music_player.h"
#include "audio/sound_bank.h"
#include "audio_test_files.h"
#include "platform/audio_gain.h"
#include "support/temp_folder.h"

using namespace kollo2;

using namespace audio_test;

namespace {
// Every render is two seconds long at 44100 frames a second.
constexpr int Rate = 44100;
constexpr int Frames = 2 * Rate;

// Alternates between -level and level every `period` frames, starting low: a period of 25 gives a
// 50-frame cycle, 441 Hz at 22050 frames a second.
Bytes SquareWave(size_t frames, int period, int16_t level)
{
    Bytes b;
    for (size_t i = 0; i < frames; ++i)
        Put16(b, uint16_t(int16_t((i / size_t(period)) % 2 ? level : -level)));
    return b;
}

struct Effect {
    const char* name;
    int atFrame;
    float volume;
};

class RenderTest : public testing::Test {
protected:
    // folder_ is declared before bank_, so the temporary folder exists when the bank is given its
    // sound path; the files are written only afterwards.
    RenderTest() : bank_((folder_.Path() / "sound").string())
    {
        // A half-second mono blip: 11025 frames at 22050 a second.
        WriteBytes(folder_.Path() / "sound" / "blip.wav", SimpleWav(1, 22050, 16, SquareWave(11025, 25, 8000)));
        WriteBytes(folder_.Path() / "midi" / "2.mid", TinyMidi(8, 0));
    }

    // Two seconds of track 2 with the given effects, in the mixer's own format.
    std::vector<float> Render(const std::vector<Effect>& effects)
    {
        // A fresh mixer and player on each call make the three renders start from the same state,
        // so they can be compared sample for sample.
        AudioMixer mixer(Rate);
        MusicPlayer music(&mixer, {FindSoundFont()});
        music.SetWorkingFolder(folder_.Path().string());
        music.LoadTrack(music.TrackPath(2), true);
        music.PlayTrack(true);
        music.SetMusicVolume(MusicPlayer::VolumeLevel(true, 100));
        bank_.InitSound(&mixer);
        bank_.LoadSound("blip.wav");
        std::vector<float> out(size_t(Frames) * 2);
        int done = 0;
        for (const Effect& effect : effects) {
            // Renders up to each effect's frame before playing it, so the effect starts exactly
            // there; for this, effects must come in rising frame order.
            mixer.Render(out.data() + size_t(done) * 2, effect.atFrame - done);
            done = effect.atFrame;
            bank_.PlaySound(effect.name, effect.volume);
        }
        mixer.Render(out.data() + size_t(done) * 2, Frames - done);
        // Sounds are released while the mixer they were played on still exists.
        bank_.ReleaseSounds();
        return out;
    }

    static double Rms(const std::vector<float>& samples)
    {
        double sum = 0.0;
        for (float s : samples)
            sum += double(s) * s;
        // Root mean square over all interleaved samples of both channels.
        return std::sqrt(sum / double(samples.size()));
    }

    static void WriteWav(const std::filesystem::path& path, const std::vector<float>& stereo)
    {
        Bytes data;
        for (float s : stereo)
            Put16(data, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
        WriteBytes(path, SimpleWav(2, Rate, 16, data));
    }

    TempFolder folder_;
    SoundBank bank_;
};

TEST_F(RenderTest, MusicIsAudibleEffectsMixOverItAndNothingClips)
{
    ASSERT_FALSE(FindSoundFont().empty()) << "no General MIDI SoundFont installed (timgm6mb-soundfont)";
    std::vector<float> musicOnly = Render({});
    // One blip, half a second in, at SilentVolume.
    std::vector<float> withMutedEffect = Render({{"blip.wav", Rate / 2, float(SilentVolume)}});
    // The first two blips, at full volume and 100 frames apart, overlap; the third plays at -600,
    // about half gain, at one second.
    std::vector<float> withEffects = Render({{"blip.wav", Rate / 4, 0.0f},
                                             {"blip.wav", Rate / 4 + 100, 0.0f},
                                             {"blip.wav", Rate, -600.0f}});

    // The files go under TOOLS_DIR for listening, and are written before the checks so a failing
    // run still leaves them.
    std::filesystem::path outFolder = std::filesystem::path(TOOLS_DIR) / "audio";
    WriteWav(outFolder / "music_only.wav", musicOnly);
    WriteWav(outFolder / "music_and_effects.wav", withEffects);

    EXPECT_GT(Rms(musicOnly), 0.01) << "the music must be well above silence";
    // Exact equality: a silent effect must leave every sample unchanged.
    EXPECT_EQ(withMutedEffect, musicOnly) << "an effect at -10000 adds nothing";
    EXPECT_GT(Rms(withEffects), Rms(musicOnly) * 1.2) << "the effects are heard over the music";
    float peak = 0.0f;
    for (float s : withEffects)
        peak = std::max(peak, std::fabs(s));
    // Even the overlapping blips over the music must stay below 0.99.
    EXPECT_LT(peak, 0.99f) << "no sample clips";
    EXPECT_GT(peak, 0.1f);
}
} // namespace
