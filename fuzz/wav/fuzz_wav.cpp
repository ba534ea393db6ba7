// libFuzzer target for the WAV reader and the conversion to the mixer format
// that follows it at load.
#include <cstdint>
#include <cstdlib>

#include "audio/wav_reader.h"
#include "platform/audio_convert.h"

using namespace kollo2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    WavSound sound;
    std::string error;
    if (!ReadWav({bytes, size}, sound, error))
        return 0;
    // What a successful read promises, checked so that a broken promise is a crash.
    if (sound.storedBytes > sound.data.size() || sound.DurationSeconds() > MaxWavSeconds)
        std::abort();
    std::shared_ptr<const MixSamples> mix = ConvertToMix(sound.format, sound.data, 44100);
    if (mix->FrameCount() > size_t(MaxWavSeconds * 44100) + 1)
        std::abort();
    return 0;
}
