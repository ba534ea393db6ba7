// Cost of the audio mix: one 10 ms block (441 frames at 44100 Hz) with 16 effect
// voices over the music synthesiser playing a busy General MIDI track, and the
// cost of loading a track (a fresh synthesiser with its SoundFont).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "audio/music_player.h"

using namespace kollo2;

namespace {
constexpr int Rate = 44100;
constexpr int BlockFrames = Rate / 100;
constexpr int EffectVoices = 16;

void PutBig(std::vector<uint8_t>& b, uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// Format 0, eight instruments playing three-note chords every eighth note for
// several minutes: about 24 notes sounding at once, more with release tails.
std::vector<uint8_t> BusyTrack()
{
    std::vector<uint8_t> track;
    for (int channel = 0; channel < 8; ++channel)
        track.insert(track.end(), {0x00, uint8_t(0xc0 | channel), uint8_t(channel * 8)});
    for (int step = 0; step < 2000; ++step) {
        for (int channel = 0; channel < 8; ++channel)
            for (int note : {48, 52, 55})
                track.insert(track.end(), {0x00, uint8_t(0x90 | channel), uint8_t(note + channel + step % 12), 90});
        for (int channel = 0; channel < 8; ++channel)
            for (int note : {48, 52, 55}) {
                uint8_t delta = channel == 0 && note == 48 ? 48 : 0;
                track.insert(track.end(), {delta, uint8_t(0x80 | channel), uint8_t(note + channel + step % 12), 0});
            }
    }
    track.insert(track.end(), {0x00, 0xff, 0x2f, 0x00});
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
    PutBig(file, 6, 4);
    PutBig(file, 0, 2);
    PutBig(file, 1, 2);
    PutBig(file, 96, 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    PutBig(file, uint32_t(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

std::string WriteBusyTrack()
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "kollo2-mixer-bench";
    std::filesystem::create_directories(folder / "midi");
    std::vector<uint8_t> bytes = BusyTrack();
    std::ofstream(folder / "midi" / "1.mid", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return folder.string();
}

std::shared_ptr<const MixSamples> LongTone()
{
    auto samples = std::make_shared<MixSamples>();
    samples->stereo.resize(size_t(Rate) * 5 * 2);
    for (size_t i = 0; i < samples->stereo.size(); ++i)
        samples->stereo[i] = 0.05f * std::sin(float(i / 2) * 0.03f);
    return samples;
}

void BM_MixTenMilliseconds(benchmark::State& state)
{
    AudioMixer mixer(Rate);
    MusicPlayer music(&mixer);
    music.SetWorkingFolder(WriteBusyTrack());
    music.LoadTrack(music.TrackPath(1), true);
    music.PlayTrack(true);
    std::shared_ptr<const MixSamples> tone = LongTone();
    std::vector<AudioMixer::VoiceId> voices;
    for (int i = 0; i < EffectVoices; ++i) {
        voices.push_back(mixer.CreateVoice(tone));
        mixer.Play(voices.back(), 0.5f);
    }
    mixer.Advance(Rate); // one second in, so the chords and their tails are sounding
    std::vector<float> block(BlockFrames * 2);
    for (auto _ : state) {
        // Effects are short in the game; keep all sixteen sounding.
        for (AudioMixer::VoiceId voice : voices)
            if (!mixer.IsPlaying(voice))
                mixer.Play(voice, 0.5f);
        mixer.Render(block.data(), BlockFrames);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["music_playing"] = music.IsTrackPlaying() ? 1 : 0;
    state.counters["voices_playing"] = double(std::count_if(
        voices.begin(), voices.end(), [&](AudioMixer::VoiceId v) { return mixer.IsPlaying(v); }));
}
BENCHMARK(BM_MixTenMilliseconds)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_LoadTrack(benchmark::State& state)
{
    AudioMixer mixer(Rate);
    MusicPlayer music(&mixer);
    music.SetWorkingFolder(WriteBusyTrack());
    for (auto _ : state)
        music.LoadTrack(music.TrackPath(1), true);
}
BENCHMARK(BM_LoadTrack)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
