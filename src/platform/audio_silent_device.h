#pragma once
#include <atomic>
#include <thread>

#include "platform/audio_output.h"

namespace kollo2 {

class AudioMixer;

// Stands in for a sound card that is not there: a thread advances the mixer
// by the wall-clock time that passed, discarding the sound.
class SilentAudioDevice : public AudioOutput {
public:
    explicit SilentAudioDevice(AudioMixer& mixer);
    ~SilentAudioDevice() override;

    bool Audible() const override { return false; }

private:
    void Run();

    AudioMixer& mixer_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};

} // namespace kollo2
