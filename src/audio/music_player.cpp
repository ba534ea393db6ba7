#include "audio/music_player.h"

#include <filesystem>
#include <iostream>

#include "audio/midi_file.h"
#include "core/random.h"
#include "platform/audio_gain.h"

namespace kollo2 {

namespace {
constexpr float RestartDelaySeconds = 2.0f;
}

MusicPlayer::MusicPlayer(AudioMixer* mixer, std::vector<std::string> soundFontPaths)
    : mixer_(mixer), soundFontPaths_(std::move(soundFontPaths))
{
}

MusicPlayer::~MusicPlayer() { ReleaseMusic(); }

std::string MusicPlayer::TrackPath(int track) const
{
    return workingFolder_ + "/midi/" + std::to_string(track) + ".mid";
}

void MusicPlayer::ReportOnce(const std::string& key, const std::string& message)
{
    if (reported_.insert(key).second)
        std::cerr << message << "\n";
}

void MusicPlayer::CreateMusic()
{
    if (!mixer_)
        return;
    // Reading the SoundFont costs more than the rest of a level start, so a
    // synthesiser that exists is brought back to a new one's state instead.
    if (synth_)
        synth_->Reset();
    else
        MakeSynth();
    closedDown_ = false;
    masterVolume_ = 0;
    mixer_->SetMusicGain(GainFromVolume(masterVolume_));
}

void MusicPlayer::MakeSynth()
{
    std::string soundFont;
    for (const std::string& path : soundFontPaths_)
        if (std::filesystem::is_regular_file(path)) {
            soundFont = path;
            break;
        }
    synth_ = std::make_unique<MidiSynth>(*mixer_, soundFont);
    if (!synth_->HasSoundFont())
        ReportOnce("soundfont", "music: no General MIDI SoundFont found (install timgm6mb-soundfont); "
                                "music stays silent");
}

void MusicPlayer::StopMusic()
{
    if (!synth_)
        return;
    synth_->Stop();
    closedDown_ = true;
}

void MusicPlayer::ReleaseMusic()
{
    StopMusic();
    synth_.reset();
    trackLoaded_ = false;
}

void MusicPlayer::LoadTrack(const std::string& path, bool soundAvailable)
{
    if (!soundAvailable)
        return;
    // Every track gets a fresh synthesiser and player.
    trackLoaded_ = false;
    CreateMusic();
    if (!synth_)
        return;
    std::vector<uint8_t> bytes;
    MidiSummary summary;
    std::string error;
    if (!ReadMidiFileBytes(path, bytes, error) || !ReadMidi(bytes, summary, error)) {
        // Go on without music until the next track loads.
        ReportOnce(path, "music: " + path + ": " + error + "; going on without music");
        return;
    }
    synth_->Load(bytes);
    trackLoaded_ = true;
}

void MusicPlayer::PlayTrack(bool soundAvailable)
{
    if (!soundAvailable || !synth_ || !trackLoaded_ || closedDown_)
        return;
    synth_->Play();
}

void MusicPlayer::PlayRandomTrack(int trackCount, bool soundAvailable)
{
    previousTrack_ = currentTrack_;
    // One track alone cannot differ from itself; take it rather than loop forever.
    int track = 1;
    if (trackCount > 1)
        do
            track = 1 + GameRandom::Next() % trackCount;
        while (track == previousTrack_);
    currentTrack_ = track;
    LoadTrack(TrackPath(currentTrack_), soundAvailable);
}

void MusicPlayer::StartNextTrack(int volumeLevel, bool soundAvailable)
{
    PlayRandomTrack(TrackCount, soundAvailable);
    // Loading made a fresh synthesiser at full volume: turn it down before it sounds.
    SetMusicVolume(volumeLevel);
    PlayTrack(soundAvailable);
}

void MusicPlayer::SetMusicVolume(int level)
{
    if (!synth_)
        return;
    masterVolume_ = level - 5000;
    mixer_->SetMusicGain(GainFromVolume(masterVolume_));
}

bool MusicPlayer::IsTrackPlaying() const { return synth_ && trackLoaded_ && synth_->IsPlaying(); }

void MusicPlayer::UpdateMusic(Countdown& restart, bool secondTick, int volumeLevel, bool soundAvailable)
{
    bool playing = IsTrackPlaying();
    if (playing)
        restart.Start(RestartDelaySeconds, 1);
    if (restart.value <= 0.0f && !playing) {
        StartNextTrack(volumeLevel, soundAvailable);
        restart.Start(RestartDelaySeconds, 1);
    }
    if (playing && secondTick)
        SetMusicVolume(volumeLevel);
}

} // namespace kollo2
