#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/audio_mixer.h"

namespace kollo2 {

// The eleven effects, loaded in this order; the order is each sound's index.
inline constexpr std::array<const char*, 11> GameEffectFiles = {
    "explode_bomb.wav", "take_crystal.wav", "put_bomb.wav", "walk.wav",  "falling1.wav", "death2.wav",
    "pain1.wav",        "pain2.wav",        "click.wav",    "take_bonus.wav", "rocket1.wav",
};

// Effect volumes in hundredths of a decibel from the options' sound volume (50..100).
inline int NormalEffectVolume(int activeSoundVolume) { return activeSoundVolume * 100 - 10000; }
inline int SoftEffectVolume(int activeSoundVolume) { return activeSoundVolume * 90 - 10000; }

// The game's sound effects: each loaded once from the "sound" folder into five
// buffers sharing one copy of the samples, so a sound can overlap itself.
class SoundBank {
public:
    static constexpr int BuffersPerSound = 5;

    explicit SoundBank(std::string soundFolder = "sound");
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Sound is available from here on when there is a mixer to play on; with
    // none, every other operation does nothing.
    void InitSound(AudioMixer* mixer);
    bool SoundAvailable() const { return mixer_ != nullptr; }

    // Appends the name and its sound; a file that cannot be read leaves the name
    // with a sound without buffers (and says why on standard error).
    void LoadSound(const std::string& name);
    // Volume in hundredths of a decibel, truncated to an integer.
    void PlaySound(const std::string& name, float volume);
    // True while buffer 0 of the sound is still sounding (see FirstFreeBuffer).
    bool IsSoundBusy(const std::string& name);
    // Drops finished entries from the playing list, and with sound off every entry
    // (the sounds themselves play on to their end).
    void PruneSounds(bool soundOn);
    void StopAllSounds();
    void ReleaseSounds();

    const std::vector<std::string>& Names() const { return names_; }
    // One entry per PlaySound call that started a buffer.
    const std::vector<AudioMixer::VoiceId>& PlayingSounds() const { return playingSounds_; }
    // 0 for a sound whose file could not be read, otherwise BuffersPerSound.
    int BufferCount(const std::string& name) const;
    bool IsBufferPlaying(const std::string& name, int buffer) const;

private:
    struct Sound {
        std::vector<AudioMixer::VoiceId> buffers;
    };

    const Sound* Find(const std::string& name) const;
    // The first buffer not playing; when all play, one of them at random.
    int FirstFreeBuffer(const Sound& sound) const;

    std::string soundFolder_;
    AudioMixer* mixer_ = nullptr;
    std::vector<std::string> names_;
    std::vector<Sound> sounds_;
    std::vector<AudioMixer::VoiceId> playingSounds_;
};

} // namespace kollo2
