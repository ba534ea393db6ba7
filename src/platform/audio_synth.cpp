#include "platform/audio_synth.h"

#include <fluidsynth.h>

#include <filesystem>

namespace kollo2 {

namespace {
void QuietFluidSynthChatter()
{
    // FluidSynth reports every unknown MIDI meta event as a warning; the game
    // only wants real errors on standard error.
    static bool done = false;
    if (done)
        return;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    done = true;
}
// FluidSynth renders in blocks of this many frames.
constexpr int FluidBlock = 64;
// Timecents: a release of a millisecond.
constexpr float ShortestRelease = -12000.0f;

void UseLinearInterpolation(fluid_synth_t* synth)
{
    // A third cheaper than the default, and no one hears the difference under
    // the effects.
    fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
}
} // namespace

struct MidiSynth::Fluid {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    int soundFont = FLUID_FAILED;
};

const std::vector<std::string>& StandardSoundFontPaths()
{
    static const std::vector<std::string> paths = {
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/soundfonts/default.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    };
    return paths;
}

MidiSynth::MidiSynth(AudioMixer& mixer, const std::string& soundFontPath) : mixer_(mixer), fluid_(std::make_unique<Fluid>())
{
    QuietFluidSynthChatter();
    fluid_->settings = new_fluid_settings();
    fluid_settings_setnum(fluid_->settings, "synth.sample-rate", mixer.SampleRate());
    // The player follows the samples we render, so a silent device or an
    // offline render keeps its timing exactly.
    fluid_settings_setstr(fluid_->settings, "player.timing-source", "sample");
    // FluidSynth's default of 0.2 leaves the music far below the effects.
    fluid_settings_setnum(fluid_->settings, "synth.gain", 0.4);
    // Stereo with reverb, no chorus: the mix the music was written for, and the
    // chorus would cost a good part of the synthesiser's time.
    fluid_settings_setint(fluid_->settings, "synth.chorus.active", 0);
    fluid_->synth = new_fluid_synth(fluid_->settings);
    UseLinearInterpolation(fluid_->synth);
    if (!soundFontPath.empty() && std::filesystem::is_regular_file(soundFontPath))
        fluid_->soundFont = fluid_synth_sfload(fluid_->synth, soundFontPath.c_str(), 1);
    mixer_.SetMusic(this);
}

MidiSynth::~MidiSynth()
{
    mixer_.SetMusic(nullptr);
    if (fluid_->player)
        delete_fluid_player(fluid_->player);
    delete_fluid_synth(fluid_->synth);
    delete_fluid_settings(fluid_->settings);
}

bool MidiSynth::HasSoundFont() const { return fluid_->soundFont != FLUID_FAILED; }

void MidiSynth::Load(std::span<const uint8_t> midiFile)
{
    auto lock = mixer_.Lock();
    if (fluid_->player)
        delete_fluid_player(fluid_->player);
    fluid_->player = new_fluid_player(fluid_->synth);
    fluid_player_add_mem(fluid_->player, midiFile.data(), midiFile.size());
}

void MidiSynth::Reset()
{
    auto lock = mixer_.Lock();
    if (fluid_->player)
        delete_fluid_player(fluid_->player);
    fluid_->player = nullptr;
    // A new synthesiser has nothing sounding: FluidSynth lets stopped notes
    // ring through their release, so the release is made as short as it goes
    // and one block is rendered away to end them.
    const int channels = fluid_synth_count_midi_channels(fluid_->synth);
    for (int channel = 0; channel < channels; ++channel)
        fluid_synth_set_gen(fluid_->synth, channel, GEN_VOLENVRELEASE, ShortestRelease);
    fluid_synth_all_sounds_off(fluid_->synth, -1);
    float scratch[2 * FluidBlock];
    fluid_synth_write_float(fluid_->synth, FluidBlock, scratch, 0, 2, scratch, 1, 2);
    for (int channel = 0; channel < channels; ++channel)
        fluid_synth_set_gen(fluid_->synth, channel, GEN_VOLENVRELEASE, 0.0f);
    // Controllers and programs back to their defaults; the SoundFont stays.
    fluid_synth_system_reset(fluid_->synth);
    UseLinearInterpolation(fluid_->synth);
}

void MidiSynth::Play()
{
    auto lock = mixer_.Lock();
    if (fluid_->player)
        fluid_player_play(fluid_->player);
}

void MidiSynth::Stop()
{
    auto lock = mixer_.Lock();
    if (fluid_->player)
        fluid_player_stop(fluid_->player);
    fluid_synth_all_sounds_off(fluid_->synth, -1);
}

bool MidiSynth::IsPlaying() const
{
    auto lock = mixer_.Lock();
    if (!fluid_->player || fluid_player_get_status(fluid_->player) != FLUID_PLAYER_PLAYING)
        return false;
    // FluidSynth keeps its player running a while past the last event to let the
    // reverb ring out; the track itself has ended at its last tick. The length is
    // only known once the first rendered block has parsed the file.
    int total = fluid_player_get_total_ticks(fluid_->player);
    return total <= 0 || fluid_player_get_current_tick(fluid_->player) < total;
}

void MidiSynth::Render(float* stereo, int frames)
{
    fluid_synth_write_float(fluid_->synth, frames, stereo, 0, 2, stereo, 1, 2);
}

} // namespace kollo2
