#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio_mixer.h"

namespace kollo2 {

// The General MIDI synthesiser on FluidSynth, rendering into the mixer as its
// music. It is the mixer's music for as long as it lives.
class MidiSynth : public MixerMusic {
public:
    // An empty or unreadable SoundFont path leaves a synthesiser that plays its
    // files silently: tracks still start, run for their length and end.
    MidiSynth(AudioMixer& mixer, const std::string& soundFontPath);
    ~MidiSynth() override;
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    bool HasSoundFont() const;

    // Back to the state of a new synthesiser, without reading the SoundFont
    // again: no file, nothing sounding, every channel at its defaults.
    void Reset();
    // Replaces the current file (a Standard MIDI File in memory) with a fresh player.
    void Load(std::span<const uint8_t> midiFile);
    void Play();
    // Stops at once: the player and every sounding note.
    void Stop();
    bool IsPlaying() const;

    void Render(float* stereo, int frames) override;

private:
    struct Fluid; // the FluidSynth objects, kept out of this header
    AudioMixer& mixer_;
    std::unique_ptr<Fluid> fluid_;
};

// Where Debian and other distributions put a General MIDI SoundFont, best first.
const std::vector<std::string>& StandardSoundFontPaths();

} // namespace kollo2
