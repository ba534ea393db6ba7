#pragma once
#include <SDL.h>

#include <memory>

#include "platform/audio_output.h"

namespace kollo2 {

// One SDL audio device: stereo floats at the mixer's rate; SDL converts to
// whatever the card wants.
class SdlAudioDevice : public AudioOutput {
public:
    // Null when SDL has no audio device to give; the reason goes to standard error.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer);
    ~SdlAudioDevice() override;

    bool Audible() const override { return true; }

private:
    explicit SdlAudioDevice(SDL_AudioDeviceID device) : device_(device) {}
    static void Callback(void* mixer, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_;
};

} // namespace kollo2
