/*
 * Loads each effect once from the sound folder as WAV, converts its samples to the mixer's rate,
 * and makes BuffersPerSound mixer voices over that one copy. InitSound must come before LoadSound,
 * since with no mixer nothing is loaded or played. PlaySound starts the first idle voice, or a
 * random one when all are busy, and logs it in a playing list that PruneSounds trims and
 * StopAllSounds empties. ReleaseSounds destroys every voice and forgets the mixer.
 */
#include "audio/sound_bank.h"

#include <iostream>

#include "audio/wav_reader.h"
#include "core/random.h"
#include "platform/audio_gain.h"

namespace kollo2 {

SoundBank::SoundBank(std::string soundFolder) : soundFolder_(std::move(soundFolder)) {}

SoundBank::~SoundBank() { ReleaseSounds(); }

void SoundBank::InitSound(AudioMixer* mixer) { mixer_ = mixer; }

const SoundBank::Sound* SoundBank::Find(const std::string& name) const
{
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name)
            return &sounds_[i];
    return nullptr;
}

void SoundBank::LoadSound(const std::string& name)
{
    if (!mixer_)
        return;
    // The name and an empty Sound go in before the file is read, so a failed read still keeps
    // names_ and sounds_ at the same index; PlaySound then skips that sound.
    names_.push_back(name);
    sounds_.emplace_back();
    WavSound wav;
    std::string error;
    if (!ReadWavFile(soundFolder_ + "/" + name, wav, error)) {
        std::cerr << "sound: " << name << ": " << error << "\n";
        return;
    }
    std::shared_ptr<const MixSamples> samples = ConvertToMix(wav.format, wav.data, mixer_->SampleRate());
    Sound& sound = sounds_.back();
    for (int i = 0; i < BuffersPerSound; ++i)
        sound.buffers.push_back(mixer_->CreateVoice(samples));
}

int SoundBank::FirstFreeBuffer(const Sound& sound) const
{
    for (size_t i = 0; i < sound.buffers.size(); ++i)
        if (!mixer_->IsPlaying(sound.buffers[i]))
            return int(i);
    // Every buffer is busy here, so the pick cuts short one that is already sounding.
    return GameRandom::Range(0, int(sound.buffers.size()) - 1);
}

void SoundBank::PlaySound(const std::string& name, float volume)
{
    if (!mixer_)
        return;
    const Sound* sound = Find(name);
    if (!sound || sound->buffers.empty())
        return;
    AudioMixer::VoiceId buffer = sound->buffers[size_t(FirstFreeBuffer(*sound))];
    playingSounds_.push_back(buffer);
    // Buffers live in our own memory and cannot be lost, so there is nothing to restore.
    mixer_->Play(buffer, GainFromVolume(static_cast<int>(volume)));
}

bool SoundBank::IsSoundBusy(const std::string& name)
{
    if (!mixer_)
        return false;
    const Sound* sound = Find(name);
    if (!sound || sound->buffers.empty())
        return false;
    // FirstFreeBuffer returns 0 whenever buffer 0 is idle, so any other index means buffer 0 was
    // playing.
    return FirstFreeBuffer(*sound) != 0;
}

void SoundBank::PruneSounds(bool soundOn)
{
    if (!mixer_)
        return;
    // An entry stays only while its voice still plays and sound is on.
    std::erase_if(playingSounds_,
                  [&](AudioMixer::VoiceId buffer) { return !(mixer_->IsPlaying(buffer) && soundOn); });
}

void SoundBank::StopAllSounds()
{
    if (!mixer_)
        return;
    for (AudioMixer::VoiceId buffer : playingSounds_)
        mixer_->Stop(buffer);
    playingSounds_.clear();
}

void SoundBank::ReleaseSounds()
{
    if (mixer_)
        for (const Sound& sound : sounds_)
            for (AudioMixer::VoiceId buffer : sound.buffers)
                mixer_->DestroyVoice(buffer);
    names_.clear();
    sounds_.clear();
    // With the mixer gone, every later call does nothing until InitSound; the destructor relies on
    // this too.
    mixer_ = nullptr;
}

int SoundBank::BufferCount(const std::string& name) const
{
    const Sound* sound = Find(name);
    return sound ? int(sound->buffers.size()) : 0;
}

bool SoundBank::IsBufferPlaying(const std::string& name, int buffer) const
{
    const Sound* sound = Find(name);
    // Buffer indices outside 0..BufferCount-1, including every index of an unreadable sound, give
    // false.
    if (!mixer_ || !sound || buffer < 0 || size_t(buffer) >= sound->buffers.size())
        return false;
    return mixer_->IsPlaying(sound->buffers[size_t(buffer)]);
}

} // namespace kollo2
