#include "platform/audio_stepped_device.h"

#include "platform/audio_mixer.h"

namespace kollo2 {

SteppedAudioDevice::~SteppedAudioDevice()
{
    if (onClose)
        onClose();
}

void SteppedAudioDevice::Advance(uint64_t ticks)
{
    ticks_ += ticks;
    // 128 bits: hours of ticks at a fine counter times the sample rate overflow 64.
    auto framesDue = static_cast<uint64_t>(static_cast<unsigned __int128>(ticks_) *
                                           static_cast<unsigned>(mixer_.SampleRate()) / ticksPerSecond_);
    if (framesDue > framesPlayed_) {
        mixer_.Advance(static_cast<int>(framesDue - framesPlayed_));
        framesPlayed_ = framesDue;
    }
}

} // namespace kollo2
