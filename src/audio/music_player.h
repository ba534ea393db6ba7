#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/countdown.h"
#include "platform/audio_mixer.h"
#include "platform/audio_synth.h"

namespace kollo2 {

// Background music: Standard MIDI files "midi/<n>.mid" under the game data folder,
// played by a General MIDI synthesiser into the mixer. The options only ever
// change the master volume; they never stop or start playback.
class MusicPlayer {
public:
    static constexpr int TrackCount = 9;

    // mixer may be null (no audio at all): then nothing is ever loaded.
    explicit MusicPlayer(AudioMixer* mixer, std::vector<std::string> soundFontPaths = StandardSoundFontPaths());
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // The folder the track paths are made from, captured once at start-up.
    void SetWorkingFolder(const std::string& folder) { workingFolder_ = folder; }
    const std::string& WorkingFolder() const { return workingFolder_; }
    std::string TrackPath(int track) const;

    // A new synthesiser at full master volume (the one there is, reset).
    void CreateMusic();
    void StopMusic();
    // Drops the synthesiser with its SoundFont.
    void ReleaseMusic();
    // soundAvailable: whether the sound bank could be set up; without it no
    // track is loaded or played.
    void LoadTrack(const std::string& path, bool soundAvailable);
    void PlayTrack(bool soundAvailable);
    // A track 1..trackCount other than the current one, loaded (not yet played).
    void PlayRandomTrack(int trackCount, bool soundAvailable);
    // The next track of the nine, played from its first note at the options'
    // volume (see SetMusicVolume): music turned down never starts loud.
    void StartNextTrack(int volumeLevel, bool soundAvailable);
    // level: 50 x the music volume with music on, 0 with music off; the master
    // volume becomes level - 5000 hundredths of a decibel.
    void SetMusicVolume(int level);
    bool IsTrackPlaying() const;

    // Once per play frame, after the game's countdowns were lowered: keeps the
    // restart countdown wound while a track plays, starts the next one when it
    // has run out, and on the one-second tick follows the options' volume.
    void UpdateMusic(Countdown& restart, bool secondTick, int volumeLevel, bool soundAvailable);

    static int VolumeLevel(bool musicOn, int activeMusicVolume) { return musicOn ? activeMusicVolume * 50 : 0; }

    int CurrentTrack() const { return currentTrack_; }
    int PreviousTrack() const { return previousTrack_; }
    // The master volume last set, in hundredths of a decibel (0 for a fresh synthesiser).
    int MasterVolume() const { return masterVolume_; }
    bool HasTrack() const { return trackLoaded_; }

private:
    void MakeSynth();
    void ReportOnce(const std::string& key, const std::string& message);

    AudioMixer* mixer_;
    std::vector<std::string> soundFontPaths_;
    std::unique_ptr<MidiSynth> synth_;
    bool trackLoaded_ = false;
    bool closedDown_ = false;
    int previousTrack_ = 0;
    int currentTrack_ = 1;
    int masterVolume_ = 0;
    std::string workingFolder_ = ".";
    std::set<std::string> reported_;
};

} // namespace kollo2
