#include "platform/audio_synth.h"

#include <filesystem>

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
} // namespace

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

MidiSynth::MidiSynth(AudioMixer& mixer, const std::string& soundFontPath) : mixer_(mixer)
{
    QuietFluidSynthChatter();
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", mixer.SampleRate());
    // The player follows the samples we render, so a silent device or an
    // offline render keeps its timing exactly.
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    // FluidSynth's default of 0.2 leaves the music far below the effects.
    fluid_settings_setnum(settings_, "synth.gain", 0.4);
    // Stereo with reverb, no chorus: the mix the music was written for, and the
    // chorus would cost a good part of the synthesiser's time.
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    synth_ = new_fluid_synth(settings_);
    // Linear interpolation: a third cheaper than the default, and no one hears
    // the difference under the effects.
    fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_LINEAR);
    if (!soundFontPath.empty() && std::filesystem::is_regular_file(soundFontPath))
        soundFont_ = fluid_synth_sfload(synth_, soundFontPath.c_str(), 1);
    mixer_.SetMusic(this);
}

MidiSynth::~MidiSynth()
{
    mixer_.SetMusic(nullptr);
    if (player_)
        delete_fluid_player(player_);
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void MidiSynth::Load(std::span<const uint8_t> midiFile)
{
    auto lock = mixer_.Lock();
    if (player_)
        delete_fluid_player(player_);
    player_ = new_fluid_player(synth_);
    fluid_player_add_mem(player_, midiFile.data(), midiFile.size());
}

void MidiSynth::Play()
{
    auto lock = mixer_.Lock();
    if (player_)
        fluid_player_play(player_);
}

void MidiSynth::Stop()
{
    auto lock = mixer_.Lock();
    if (player_)
        fluid_player_stop(player_);
    fluid_synth_all_sounds_off(synth_, -1);
}

bool MidiSynth::IsPlaying() const
{
    auto lock = mixer_.Lock();
    if (!player_ || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING)
        return false;
    // FluidSynth keeps its player running a while past the last event to let the
    // reverb ring out; the track itself has ended at its last tick. The length is
    // only known once the first rendered block has parsed the file.
    int total = fluid_player_get_total_ticks(player_);
    return total <= 0 || fluid_player_get_current_tick(player_) < total;
}

void MidiSynth::Render(float* stereo, int frames)
{
    fluid_synth_write_float(synth_, frames, stereo, 0, 2, stereo, 1, 2);
}
