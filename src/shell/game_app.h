#pragma once
// The one application object: the shell's hooks filled with the game, and the
// whole game state every other part reads and writes.
#include <string>

#include "audio/music_player.h"
#include "audio/sound_bank.h"
#include "core/game_mode.h"
#include "game/play_host.h"
#include "game/play_state.h"
#include "menus/menu_frame.h"
#include "saves/game_options.h"
#include "saves/save_file.h"
#include "platform/audio_mixer.h"
#include "platform/audio_output.h"
#include "platform/data_folder.h"
#include "render/bitmap_font.h"
#include "render/mesh_cache.h"
#include "render/model_cache.h"
#include "render/scene_lights.h"
#include "render/screen_scale.h"
#include "render/texture_cache.h"
#include "shell/display_shell.h"
#include "platform/game_input.h"

namespace kollo2 {

class GameApp : public DisplayShell, public PlayHost, public MenuGame {
public:
    // Every file of the game is read from data.
    GameApp(ShellPlatform& platform, const DataFolder& data);

    ResultCode StartUp() override;
    ResultCode CreateDeviceObjects() override;
    ResultCode RestoreDeviceObjects() override;
    ResultCode Update() override;
    ResultCode Draw() override;
    ResultCode ReleaseVolatileObjects() override;
    ResultCode DestroyDeviceObjects() override;
    ResultCode ShutDown() override;

    // The level-start cycle; callers then switch to play.
    void LoadLevel();
    // The level clock ran out: the same level again, in play.
    void RestartLevel() override;
    // A new game: score and active bonuses cleared, lives given, then the
    // level-start cycle for level, in play. The menus start at 1 with 5 lives.
    void StartNewGame(int level = 1, int lives = 5) override;

    // The screens play opens. Each switches to menu mode on its screen
    // (game_app_menu_actions.cpp).
    void ShowMainMenu() override;
    void ShowLevelComplete() override;
    void ShowGameOver() override;
    void ShowYouWin() override;

    // The menus' view of the game and the game actions of their buttons
    // (game_app_menu_actions.cpp).
    MenuGameState MenuState() override;
    void ContinueGame() override;
    void LoadGame() override;
    void SaveGame() override;
    void StartNextLevel() override;
    // Ends the game as closing the window does, after this frame: the program
    // cleans up and ends with status 0.
    void QuitGame() override;
    void AddScore() override;

    // Sets the fullscreen resolution from the options before Create.
    void ApplyScreenSize();

    // What play reaches of the application.
    Device& GetDevice() override { return *device(); }
    TextureCaches& Textures() override { return textures; }
    MeshCache& Meshes() override { return meshes; }
    ModelCache& Models() override { return models; }
    SceneLights& GetLights() override { return Lights; }
    SoundBank& Sounds() override { return sounds; }
    MusicPlayer& Music() override { return music; }
    bool AudioAvailable() const override { return audioOutput != nullptr; }
    const GameOptions& Options() const override { return options; }
    int ActiveSoundVolume() const override { return activeSoundVolume; }
    int ActiveMusicVolume() const override { return activeMusicVolume; }
    bool KeyDown(int virtualKey) const override { return input.KeyDown(virtualKey); }
    void ReadMouse() override;
    void ClearMouseEdges() override { ClearButtonEdges(buttonEdges); }

    int GameMode = ModePlay;
    int ScreenId = 0;

    GameOptions options;
    uint8_t activeBrightness = 255;
    uint8_t activeSoundVolume = 100;
    uint8_t activeMusicVolume = 100;

    const DataFolder dataFolder;
    // The folder whose cfg/ holds the level files: the data folder's own,
    // unless a test plays levels of its own.
    std::string GameFolder = dataFolder.Root();
    std::string LoadingImage;
    float Scale2DX = 0.8f;
    float Scale2DY = 0.8f;
    SceneLights Lights;

    // Asset stores: every file is loaded once and shared; rebuilt at every
    // level start and device restore.
    TextureCaches textures{dataFolder};
    ModelCache models{dataFolder.Path("model")};
    MeshCache meshes{dataFolder.Path("xfiles"), &textures.files};
    BitmapFont font;

    // Sound. The mixer is declared first so it outlives everything playing into it.
    AudioMixer mixer;
    std::unique_ptr<AudioOutput> audioOutput;
    SoundBank sounds{dataFolder.Path("sound")};
    MusicPlayer music{&mixer};

    GameInput input;
    MouseState mouse;
    ButtonEdges buttonEdges;

    // The game in progress and the level being played: counters, timers,
    // grids, every object list and the play rules. Declared last: its
    // objects use the stores above.
    PlayState play{*this};
    // The menu screens; they act on the game through the actions above.
    MenuFrame menus{*this};

private:
    // Switches a windowed shell to fullscreen; when the display refuses,
    // goes back to a window and restores there.
    ResultCode SwitchToFullscreen();
    void SetDeviceStates();
    // Options are read again at every level start: changes not written are dropped.
    void ApplyOptions();
    void StartLevelMusic();
    void ShowLoading(float progress);
    void LoadSounds();

    void ReleaseDevice() override;

    // A saved game keeps the running timed bonuses.
    std::vector<SavedBonus> ActiveBonusesToSave() const;
    void RestoreActiveBonuses(const std::vector<SavedBonus>& saved);

    bool playingInWindow_ = false; // the display refused fullscreen
};

} // namespace kollo2
