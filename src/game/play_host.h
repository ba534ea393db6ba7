#pragma once
// What the play rules need from the application that runs them: the device
// and the asset stores it owns, sound, the options, the keyboard and mouse,
// and the few shell actions play can trigger (open a menu screen, start the
// level again). The application object implements it.
#include "saves/game_options.h"

namespace kollo2 {

class Device;
class MeshCache;
class ModelCache;
class MusicPlayer;
class SceneLights;
class SoundBank;
struct TextureCaches;

class PlayHost {
public:
    virtual ~PlayHost() = default;

    virtual Device& GetDevice() = 0;
    virtual TextureCaches& Textures() = 0;
    virtual MeshCache& Meshes() = 0;
    virtual ModelCache& Models() = 0;
    virtual SceneLights& GetLights() = 0;
    virtual SoundBank& Sounds() = 0;
    virtual MusicPlayer& Music() = 0;
    // Whether there is an audio output for music to play on.
    virtual bool AudioAvailable() const = 0;
    virtual const GameOptions& Options() const = 0;
    virtual int ActiveSoundVolume() const = 0;
    virtual int ActiveMusicVolume() const = 0;

    virtual bool KeyDown(int virtualKey) const = 0;
    // Reads the mouse and records the button edges of this frame.
    virtual void ReadMouse() = 0;
    // End of a frame: the button edges are used up.
    virtual void ClearMouseEdges() = 0;

    // Menu screens play opens; each switches to menu mode.
    virtual void ShowMainMenu() = 0;
    virtual void ShowLevelComplete() = 0;
    virtual void ShowGameOver() = 0;
    virtual void ShowYouWin() = 0;
    // The level clock ran out with lives left: the same level again, in play.
    virtual void RestartLevel() = 0;
};

} // namespace kollo2
