#pragma once
// What the menus reach of the game: its state, as references to the
// application's own fields, and the game actions the buttons start. The
// application implements it; the menu frame hands itself to the buttons'
// actions, so they reach the game through the frame they belong to.
#include <cstdint>

#include "audio/music_player.h"
#include "audio/sound_bank.h"
#include "core/countdown.h"
#include "core/motion_frame.h"
#include "platform/device.h"
#include "platform/game_input.h"
#include "render/bitmap_font.h"
#include "render/mesh_cache.h"
#include "render/texture_cache.h"
#include "saves/game_options.h"

namespace kollo2 {

struct MenuGameState {
    Device& device;
    int& gameMode; // 0 play, 1 menu
    int& screenId;
    bool& gameRunning; // a game that Escape and continue can return to
    float& keyDelay;   // shared with play: Escape, Tab and Enter wait for it
    Countdown& savedNotice;
    GameOptions& options;
    uint8_t& activeBrightness;
    uint8_t& activeSoundVolume;
    uint8_t& activeMusicVolume;
    const float& elapsedTime; // seconds of this frame
    const float& scale;       // virtual units to back-buffer pixels
    const MotionFrame& camera;
    TextureCaches& textures;
    BitmapFont& font;
    SoundBank& sounds;
    MusicPlayer& music;
    MeshCache& meshes;
    GameInput& input;
    MouseState& mouse;
    ButtonEdges& buttonEdges;
};

class MenuGame {
public:
    virtual ~MenuGame() = default;

    // Only asked while the device exists.
    virtual MenuGameState MenuState() = 0;

    // The game actions of the buttons.
    virtual void ContinueGame() = 0;
    virtual void StartNewGame(int level, int lives) = 0;
    virtual void LoadGame() = 0;
    virtual void SaveGame() = 0;
    virtual void StartNextLevel() = 0;
    virtual void QuitGame() = 0;
    virtual void AddScore() = 0;
};

} // namespace kollo2
