// The game actions the menu buttons start, and the screens the play update
// opens.
#include <cstdlib>

#include "platform/user_folder.h"
#include "saves/options_file.h"
#include "saves/score_table.h"
#include "shell/game_app.h"

namespace kollo2 {

MenuGameState GameApp::MenuState()
{
    return {*device(), GameMode,   ScreenId,     GameRunning, KeyDelay, GameTimers[SavedNotice],
            options,   activeBrightness, activeSoundVolume, activeMusicVolume, ElapsedTime, Scale2DX,
            Camera,    textures,   font,         sounds,      music,    meshes,
            input,     mouse,      buttonEdges};
}

void GameApp::ShowMainMenu() { menus.ShowMainMenu(); }
void GameApp::ShowLevelComplete() { menus.ShowLevelComplete(); }
void GameApp::ShowGameOver() { menus.ShowGameOver(); }
void GameApp::ShowYouWin() { menus.ShowYouWin(); }

void GameApp::ContinueGame()
{
    ScreenId = 0;
    GameMode = ModePlay;
}

void GameApp::LoadGame()
{
    std::optional<SavedGame> saved = ReadSave(UserFolder());
    if (!saved)
        return;
    LevelNumber = saved->levelNumber;
    Lives = saved->lives;
    Score = static_cast<float>(saved->score);
    ShownScore = static_cast<float>(saved->shownScore);
    options.hardLevel = saved->hardLevel;
    NextLifeScore = saved->nextLifeScore;
    RestoreActiveBonuses(saved->bonuses);
    // The level start reads the options again: they must hold the loaded hard level.
    WriteOptions(UserFolder(), options);
    // A game is saved after its level was completed: the start goes on to the next.
    LoadLevel();
    GameRunning = true;
    GameMode = ModePlay;
}

void GameApp::SaveGame()
{
    GameTimers[SavedNotice].Start(1.0f, 0.0f);
    SavedGame saved;
    saved.levelNumber = LevelNumber;
    saved.lives = Lives;
    saved.score = static_cast<int32_t>(Score);
    saved.shownScore = static_cast<int32_t>(ShownScore);
    saved.hardLevel = options.hardLevel;
    saved.nextLifeScore = NextLifeScore;
    saved.bonuses = ActiveBonusesToSave();
    WriteSave(UserFolder(), saved);
    menus.HideSaveButton();
}

void GameApp::StartNextLevel()
{
    GameRunning = true;
    LoadLevel();
    GameMode = ModePlay;
}

void GameApp::QuitGame()
{
    HandleMessage({ShellMessageType::Close});
    std::exit(0);
}

void GameApp::AddScore()
{
    ScoreTable table;
    table.Add(UserFolder(), menus.EnteredName(), static_cast<int32_t>(Score));
    menus.ShowTopTen();
}

} // namespace kollo2
