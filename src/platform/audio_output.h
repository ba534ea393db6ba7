#pragma once
#include <memory>

namespace kollo2 {

class AudioMixer;

// Whatever drives the mixer in real time: the sound card, or nothing at all.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // False for the silent device, which only lets the play positions move on.
    virtual bool Audible() const = 0;
};

// Opens the default audio device on SDL feeding the mixer. Without any device
// (no sound card, or SDL cannot start its audio) the silent device takes over,
// so effects still play for their length and "is it playing" keeps its meaning.
std::unique_ptr<AudioOutput> OpenAudioOutput(AudioMixer& mixer);

} // namespace kollo2
