#include "platform/audio_gain.h"

#include <cmath>

namespace kollo2 {

float GainFromVolume(int hundredthsOfDecibel)
{
    // -10000 would still be 1e-5 on the decibel curve; treat it as true silence
    // so a muted voice adds exactly nothing to the mix.
    if (hundredthsOfDecibel <= SilentVolume)
        return 0.0f;
    if (hundredthsOfDecibel >= 0)
        return 1.0f;
    return static_cast<float>(std::pow(10.0, hundredthsOfDecibel / 2000.0));
}

} // namespace kollo2
