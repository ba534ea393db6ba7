#pragma once
#include <cstdint>
#include <functional>

#include "platform/audio_output.h"

namespace kollo2 {

class AudioMixer;

// A silent output on a counter the driver moves (the headless runner's frame
// clock) instead of the wall clock: sounds last exactly as many frames, run
// after run, however fast the frames are computed.
class SteppedAudioDevice : public AudioOutput {
public:
    SteppedAudioDevice(AudioMixer& mixer, uint64_t ticksPerSecond) : mixer_(mixer), ticksPerSecond_(ticksPerSecond) {}
    ~SteppedAudioDevice() override;

    bool Audible() const override { return false; }
    // The counter moved on by this many ticks: the mixer plays that much
    // time, to the sample, without drifting over many small steps.
    void Advance(uint64_t ticks);

    // Called when the device goes, so whoever steps it stops doing so.
    std::function<void()> onClose;

private:
    AudioMixer& mixer_;
    uint64_t ticksPerSecond_;
    uint64_t ticks_ = 0;
    uint64_t framesPlayed_ = 0;
};

} // namespace kollo2
