/*
 * Mixes one optional music source and any number of sound voices into interleaved stereo floats
 * under a single mutex. Voices sit in a vector of slots that are reused after destruction; a
 * VoiceId pairs a slot index with a generation, so an id stops matching once its voice is
 * destroyed. Render fills a caller's buffer, while Advance renders into a scratch buffer to move
 * playback on without keeping the output. RenderLocked expects the lock to be held already.
 */
#include "platform/audio_mixer.h"

#include <algorithm>

namespace kollo2 {

namespace {
constexpr int AdvanceChunkFrames = 1024;
}

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate), scratch_(AdvanceChunkFrames * 2) {}

AudioMixer::Voice* AudioMixer::Find(VoiceId voice)
{
    // A stale or out-of-range id gives null, and every caller then does nothing.
    if (voice.slot >= voices_.size())
        return nullptr;
    Voice& v = voices_[voice.slot];
    return v.inUse && v.generation == voice.generation ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const
{
    // The const lookup reuses the non-const one, which only reads.
    return const_cast<AudioMixer*>(this)->Find(voice);
}

AudioMixer::VoiceId AudioMixer::CreateVoice(std::shared_ptr<const MixSamples> samples)
{
    std::lock_guard lock(mutex_);
    auto freeSlot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
    // With no free slot, the vector grows by one. Ids store indices rather than pointers, so they
    // stay valid across the growth.
    if (freeSlot == voices_.end())
        freeSlot = voices_.insert(voices_.end(), Voice{});
    freeSlot->samples = std::move(samples);
    freeSlot->position = 0;
    freeSlot->playing = false;
    freeSlot->inUse = true;
    // Bumping the generation retires old ids: slot 3 destroyed at generation 1 and reused as
    // generation 2 no longer matches id {3, 1}.
    freeSlot->generation += 1;
    return {static_cast<uint32_t>(freeSlot - voices_.begin()), freeSlot->generation};
}

void AudioMixer::DestroyVoice(VoiceId voice)
{
    std::shared_ptr<const MixSamples> released;
    {
        std::lock_guard lock(mutex_);
        if (Voice* v = Find(voice)) {
            // The samples are moved out so that, if this was their last owner, they are freed
            // after the lock is released.
            released = std::move(v->samples);
            v->playing = false;
            v->inUse = false;
        }
    }
    // The samples are freed here, outside the lock, when this was the last user.
}

void AudioMixer::Play(VoiceId voice, float gain)
{
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) {
        v->position = 0;
        v->gain = gain;
        // A voice with no samples or zero frames is never marked playing, so RenderLocked can rely
        // on a playing voice having non-empty samples.
        v->playing = v->samples && v->samples->FrameCount() > 0;
    }
}

void AudioMixer::Stop(VoiceId voice)
{
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice))
        v->playing = false;
}

bool AudioMixer::IsPlaying(VoiceId voice) const
{
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v && v->playing;
}

void AudioMixer::SetMusic(MixerMusic* music)
{
    std::lock_guard lock(mutex_);
    music_ = music;
}

void AudioMixer::SetMusicGain(float gain)
{
    std::lock_guard lock(mutex_);
    musicGain_ = gain;
}

float AudioMixer::MusicGain() const
{
    std::lock_guard lock(mutex_);
    return musicGain_;
}

void AudioMixer::Render(float* stereo, int frames)
{
    std::lock_guard lock(mutex_);
    RenderLocked(stereo, frames);
}

void AudioMixer::Advance(int frames)
{
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        // Chunks of at most 1024 frames fit scratch_, which holds 1024 stereo frames; 2500 frames
        // render as 1024, 1024 and 452.
        int chunk = std::min(frames, AdvanceChunkFrames);
        RenderLocked(scratch_.data(), chunk);
        frames -= chunk;
    }
}

void AudioMixer::RenderLocked(float* stereo, int frames)
{
    size_t samples = size_t(frames) * 2;
    // Music is rendered first and scaled by its gain; without music the buffer is zeroed, so
    // voices always add onto a defined start.
    if (music_) {
        music_->Render(stereo, frames);
        for (size_t i = 0; i < samples; ++i)
            stereo[i] *= musicGain_;
    } else {
        std::fill(stereo, stereo + samples, 0.0f);
    }
    for (Voice& v : voices_) {
        if (!v.playing)
            continue;
        const std::vector<float>& source = v.samples->stereo;
        // Mixes whatever remains, up to the requested frames: a 1000-frame sound at position 900
        // with 256 requested mixes 100 frames and then stops.
        size_t count = std::min(size_t(frames), v.samples->FrameCount() - v.position);
        const float* from = source.data() + v.position * 2;
        for (size_t i = 0; i < count * 2; ++i)
            stereo[i] += from[i] * v.gain;
        v.position += count;
        if (v.position >= v.samples->FrameCount())
            v.playing = false;
    }
    // The sum is clamped to -1..1 only after music and all voices have been added.
    for (size_t i = 0; i < samples; ++i)
        stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

} // namespace kollo2
