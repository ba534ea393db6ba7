/*
 * Returns an SDL sound device driving the mixer when one opens, else a silent device that advances
 * it.
 */
#include "platform/audio_output.h"

#include "platform/audio_sdl_device.h"
#include "platform/audio_silent_device.h"

namespace kollo2 {

std::unique_ptr<AudioOutput> OpenAudioOutput(AudioMixer& mixer)
{
    if (std::unique_ptr<AudioOutput> device = SdlAudioDevice::Open(mixer))
        return device;
    return std::make_unique<SilentAudioDevice>(mixer);
}

} // namespace kollo2
