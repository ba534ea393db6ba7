#pragma once
// The one application object: the shell's hooks filled with the game, and the
// whole game state every other part reads and writes.
#include <string>

#include "actors/catalogue.h"
#include "core/game_mode.h"
#include "core/motion_frame.h"
#include "audio/music_player.h"
#include "audio/sound_bank.h"
#include "game/level_grid.h"
#include "menus/menu_frame.h"
#include "saves/game_options.h"
#include "saves/save_file.h"
#include "platform/audio_mixer.h"
#include "platform/audio_output.h"
#include "render/bitmap_font.h"
#include "render/mesh_cache.h"
#include "render/model_cache.h"
#include "render/scene_lights.h"
#include "render/screen_scale.h"
#include "render/texture_cache.h"
#include "shell/display_shell.h"
#include "shell/game_timers.h"
#include "platform/game_input.h"

namespace kollo2 {

class GameApp : public DisplayShell, public MenuGame {
public:
    explicit GameApp(ShellPlatform& platform);

    static GameApp& Instance() { return *static_cast<GameApp*>(DisplayShell::Instance()); }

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
    void RestartLevel();
    // A new game: score and active bonuses cleared, lives given, then the
    // level-start cycle for level, in play. The menus start at 1 with 5 lives.
    void StartNewGame(int level = 1, int lives = 5) override;

    // The screens the play update opens (game_app_menu_actions.cpp).
    void ShowMainMenu();
    void ShowLevelComplete();
    void ShowGameOver();
    void ShowYouWin();

    // The menus' view of the game and the game actions of their buttons
    // (game_app_menu_actions.cpp).
    MenuGameState MenuState() override;
    void ContinueGame() override;
    void LoadGame() override;
    void SaveGame() override;
    void StartNextLevel() override;
    // Cleans up as closing the window does and ends the process with status 0.
    void QuitGame() override;
    void AddScore() override;

    // Sets the fullscreen resolution from the options before Create.
    void ApplyScreenSize();

    // Mode and game in progress.
    int GameMode = ModePlay;
    int ScreenId = 0;
    bool GameRunning = false;
    int LevelNumber = 0;
    const int LastLevel = 40;
    int Lives = 5;
    float Score = 0.0f;
    float ShownScore = 0.0f;
    int NextLifeScore = 10000;
    float TimeLeft = 0.0f;
    float WorldSpeed = 1.0f;
    bool LevelCompleteFlag = false;
    int MonsterQuota = 0;
    int FlyerQuota = 0;
    float KeyDelay = 0.3f;

    GameTimerArray GameTimers{};

    GameOptions options;
    uint8_t activeBrightness = 255;
    uint8_t activeSoundVolume = 100;
    uint8_t activeMusicVolume = 100;

    std::string GameFolder;
    std::string LoadingImage;
    float Scale2DX = 0.8f;
    float Scale2DY = 0.8f;
    MotionFrame Camera;
    SceneLights Lights;

    // The level as read from its files.
    Catalogue catalogue;
    CellGrid LevelGrid{};
    CellGrid MapCodes{};

    // Asset stores: every file is loaded once and shared; rebuilt at every
    // level start and device restore.
    TextureCaches textures;
    ModelCache models;
    MeshCache meshes;
    BitmapFont font;

    // Sound. The mixer is declared first so it outlives everything playing into it.
    AudioMixer mixer;
    std::unique_ptr<AudioOutput> audioOutput;
    SoundBank sounds;
    MusicPlayer music{&mixer};

    GameInput input;
    MouseState mouse;
    ButtonEdges buttonEdges;

    MenuFrame menus{*this};

private:
    void SetDeviceStates();
    // Options are read again at every level start: changes not written are dropped.
    void ApplyOptions();
    void StartLevelMusic();
    void ShowLoading(float progress);
    void LoadSounds();

    // Steps that belong to the game's later pieces (hero, monsters, blocks,
    // bonuses, play rules, play scene, menus); each is empty until its piece lands.
    void MakeHeroModels() {}
    void EmptyLevelLists() {}
    void EmptyActiveBonuses() {}
    // A saved game keeps the running timed bonuses.
    std::vector<SavedBonus> ActiveBonusesToSave() const { return {}; }
    void RestoreActiveBonuses(const std::vector<SavedBonus>&) {}
    void PlaceBlocks() {}
    void MakeFloorAndHudIcons() {}
    void PlaceActors() {}
    void PlaceCamera() {}
    void QueuePendingSpawns() {}
    void FollowCamera() {}
    void DropEffectsInFlight() {}
    void ReloadLevelMeshes() {}
    void InitCloudLayer() {}
    void MakeMenuWidgets() { menus.ResetWidgets(); }
    void MakeShadowSprites() {}
    void FreeLevelObjects() {}
    void PlayUpdate() {}
    void MenuUpdate() { menus.MenuUpdate(); }
    void DrawPlayScene() {}
    void MenuDraw() { menus.MenuDraw(); }
};

} // namespace kollo2
