// The game actions the menu buttons start, and the screens the play update
// opens.
#include "game/pickups.h"
#include "platform/user_folder.h"
#include "saves/options_file.h"
#include "saves/player_files.h"
#include "saves/score_table.h"
#include "shell/game_app.h"

namespace kollo2 {

// Gathers in one aggregate everything the menu code reads: the device, mode, screen, running flag,
// key delay, the saved-notice timer, options, the active brightness and volumes, the camera, the
// caches and the input state. The device is dereferenced, so it must exist when this is called.
MenuGameState GameApp::MenuState()
{
    return {.device = *device(),
            .gameMode = GameMode,
            .screenId = ScreenId,
            .gameRunning = play.GameRunning,
            .keyDelay = play.KeyDelay,
            .savedNotice = play.GameTimers[SavedNotice],
            .options = options,
            .activeBrightness = activeBrightness,
            .activeSoundVolume = activeSoundVolume,
            .activeMusicVolume = activeMusicVolume,
            .elapsedTime = ElapsedTime,
            .scale = Scale2DX,
            .camera = play.Camera,
            .textures = textures,
            .font = font,
            .sounds = sounds,
            .music = music,
            .meshes = meshes,
            .input = input,
            .mouse = mouse,
            .buttonEdges = buttonEdges};
}

// The four screen calls hand straight over to the menu frame.
void GameApp::ShowMainMenu() { menus.ShowMainMenu(); }
void GameApp::ShowLevelComplete() { menus.ShowLevelComplete(); }
void GameApp::ShowGameOver() { menus.ShowGameOver(); }
void GameApp::ShowYouWin() { menus.ShowYouWin(); }

// Makes one entry per active bonus, in their order, with its id, icon mesh name, time left and the
// icon's x scale. That one scale is what RestoreActiveBonuses writes back to all three axes.
std::vector<SavedBonus> GameApp::ActiveBonusesToSave() const
{
    std::vector<SavedBonus> saved;
    for (const ActiveBonus& bonus : play.ActiveBonuses)
        saved.push_back({bonus.id, bonus.icon.name, bonus.time, bonus.icon.scale.x});
    return saved;
}

// The icons get their meshes from the level start that follows, as after a
// device reset.
void GameApp::RestoreActiveBonuses(const std::vector<SavedBonus>& saved)
{
    // Clearing first makes a load replace the current game's bonuses rather than add to them.
    play.ActiveBonuses.clear();
    for (const SavedBonus& bonus : saved) {
        ActiveBonus& active = play.ActiveBonuses.emplace_back();
        active.id = bonus.id;
        active.icon.name = bonus.meshFile;
        active.icon.scale = {bonus.scale, bonus.scale, bonus.scale};
        active.time = bonus.timeLeft;
    }
}

// Goes back to play at screen 0 without reloading the level or touching the running flag.
void GameApp::ContinueGame()
{
    ScreenId = 0;
    GameMode = ModePlay;
}

void GameApp::LoadGame()
{
    // When ReadSave gives nothing, the current game stays as it was and no message is shown.
    std::optional<SavedGame> saved = ReadSave(UserFolder(), TimedBonuses());
    if (!saved)
        return;
    play.LevelNumber = saved->levelNumber;
    play.Lives = saved->lives;
    // The save holds whole-number scores, so the loaded scores come back without a fraction.
    play.Score = static_cast<float>(saved->score);
    play.ShownScore = static_cast<float>(saved->shownScore);
    options.hardLevel = saved->hardLevel;
    play.NextLifeScore = saved->nextLifeScore;
    RestoreActiveBonuses(saved->bonuses);
    // The level start reads the options again: they must hold the loaded hard level.
    if (std::string whyNot; !WriteOptions(UserFolder(), options, &whyNot))
        ReportNotSaved("the options with the loaded hard level", whyNot);
    // A game is saved after its level was completed: the start goes on to the next.
    LoadLevel();
    // The running flag and play mode are set only after the level has loaded.
    play.GameRunning = true;
    GameMode = ModePlay;
}

void GameApp::SaveGame()
{
    SavedGame saved;
    saved.levelNumber = play.LevelNumber;
    saved.lives = play.Lives;
    // The float score is truncated toward zero, so a score of 12.9 is saved as 12.
    saved.score = static_cast<int32_t>(play.Score);
    saved.shownScore = static_cast<int32_t>(play.ShownScore);
    saved.hardLevel = options.hardLevel;
    saved.nextLifeScore = play.NextLifeScore;
    saved.bonuses = ActiveBonusesToSave();
    // The button stays for another try when the save failed.
    if (std::string whyNot; !WriteSave(UserFolder(), saved, &whyNot)) {
        // The member pointer names the screen the not-saved notice returns to, the level-complete
        // screen with its save button.
        menus.ShowNotSaved("the game", whyNot, &MenuFrame::ShowLevelComplete);
        return;
    }
    // Starts the timer that MenuState passes on as savedNotice, then hides the button, so one
    // level end is saved once.
    play.GameTimers[SavedNotice].Start(1.0f, 0.0f);
    menus.HideSaveButton();
}

void GameApp::StartNextLevel()
{
    play.GameRunning = true;
    LoadLevel();
    GameMode = ModePlay;
}

// Quitting asks the shell to close rather than ending the program here.
void GameApp::QuitGame() { RequestClose(); }

void GameApp::AddScore()
{
    ScoreTable table;
    const auto score = static_cast<int32_t>(play.Score);
    // The score is truncated as in SaveGame and filed under the name typed into the menu. On
    // failure the notice returns to the top ten, and on success the top ten is shown at once.
    if (std::string whyNot; !table.Add(UserFolder(), menus.EnteredName(), score, &whyNot)) {
        menus.ShowNotSaved("your score", whyNot, &MenuFrame::ShowTopTen);
        return;
    }
    menus.ShowTopTen();
}

} // namespace kollo2
