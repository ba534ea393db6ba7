/*
 * Opens an SDL audio device whose callback pulls stereo floats straight from the mixer's Render on
 * SDL's audio thread; Open starts the audio subsystem, requests the mixer's rate and unpauses the
 * device, and the destructor closes the device before ending the subsystem.
 */
#include "platform/audio_sdl_device.h"

#include <iostream>

#include "platform/audio_mixer.h"

namespace kollo2 {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "audio: no audio system (" << SDL_GetError() << "), sound stays silent\n";
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.SampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = &mixer;
    // With no obtained spec and no allowed changes, SDL converts our format to whatever the card
    // uses.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        std::cerr << "audio: cannot open an audio device (" << SDL_GetError() << "), sound stays silent\n";
        // Ends the subsystem this Open started, so a failed Open leaves SDL's audio as it found
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL devices open paused; callbacks start only here.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device));
}

SdlAudioDevice::~SdlAudioDevice()
{
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Bytes become stereo frames at 8 bytes each: 4096 bytes give 512 frames.
void SdlAudioDevice::Callback(void* mixer, Uint8* stream, int bytes)
{
    // SDL converts from the format we asked for, so the stream is always ours.
    static_cast<AudioMixer*>(mixer)->Render(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

} // namespace kollo2
