/*
 * A thread wakes about every 10 ms and advances the mixer by the frames the steady clock has made
 * due, until the destructor clears the flag and joins it.
 */
#include "platform/audio_silent_device.h"

#include <algorithm>
#include <chrono>

#include "platform/audio_mixer.h"

namespace kollo2 {

// The thread is built last, after mixer_ is bound and running_ is true, because Run reads both at
// once.
SilentAudioDevice::SilentAudioDevice(AudioMixer& mixer) : mixer_(mixer), thread_([this] { Run(); }) {}

SilentAudioDevice::~SilentAudioDevice()
{
    running_ = false;
    thread_.join();
}

void SilentAudioDevice::Run()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    long long framesDone = 0;
    while (running_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        auto framesDue = static_cast<long long>(elapsed * mixer_.SampleRate());
        if (framesDue > framesDone) {
            // After a long stall (a suspended machine) skip ahead at most one second.
            long long step = std::min(framesDue - framesDone, static_cast<long long>(mixer_.SampleRate()));
            mixer_.Advance(static_cast<int>(step));
            // framesDone jumps to framesDue even when the step was capped, so skipped time is
            // never replayed.
            framesDone = framesDue;
        }
    }
}

} // namespace kollo2
