#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio_convert.h"

namespace kollo2 {

// A source that renders the music into the mix (the MIDI synthesiser).
class MixerMusic {
public:
    virtual ~MixerMusic() = default;
    // Writes (overwrites) frames of interleaved stereo; called with the mixer locked.
    virtual void Render(float* stereo, int frames) = 0;
};

// Mixes effect voices over the music. The audio device's callback (or an offline
// caller) runs Render; the game thread starts and stops voices. Both sides share
// one mutex, which the game thread only holds for a few instructions, and Render
// allocates nothing.
class AudioMixer {
public:
    static constexpr int DefaultRate = 44100;

    // A voice plays one effect buffer. Ids stay safe to use after the voice is
    // gone: a stale id simply reads as not playing.
    struct VoiceId {
        uint32_t slot = 0;
        uint32_t generation = 0;
        bool operator==(const VoiceId&) const = default;
    };

    explicit AudioMixer(int sampleRate = DefaultRate);

    int SampleRate() const { return sampleRate_; }

    VoiceId CreateVoice(std::shared_ptr<const MixSamples> samples);
    void DestroyVoice(VoiceId voice);
    // Starts the voice once from its beginning at the given linear gain.
    void Play(VoiceId voice, float gain);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

    // The music source stays owned by the caller, who must clear it before
    // destroying it. The gain scales whatever the source renders.
    void SetMusic(MixerMusic* music);
    void SetMusicGain(float gain);
    float MusicGain() const;

    // Mixes the next frames into interleaved stereo floats, clamped to -1..1.
    void Render(float* stereo, int frames);
    // Lets time pass without listening: used by the silent device and by tests.
    void Advance(int frames);

    // For the music source's own control calls, which must not overlap Render.
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock<std::mutex>(mutex_); }

private:
    struct Voice {
        std::shared_ptr<const MixSamples> samples;
        size_t position = 0;
        float gain = 1.0f;
        bool playing = false;
        bool inUse = false;
        uint32_t generation = 0;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void RenderLocked(float* stereo, int frames);

    int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    MixerMusic* music_ = nullptr;
    float musicGain_ = 1.0f;
    std::vector<float> scratch_;
};

} // namespace kollo2
