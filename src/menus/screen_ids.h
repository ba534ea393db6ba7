#pragma once

namespace kollo2 {

// The menu screens by the numbers the game gives them; 0 is no screen.
enum MenuScreenId {
    MainMenu = 1,
    Options = 2,
    HelpStory = 3,
    HelpBonuses = 5,
    HelpCredits = 6,
    TopTen = 10,
    ConfirmNewGame = 13,
    ConfirmCancelGame = 14,
    ConfirmQuit = 22,
    EnterName = 24,
    NotSaved = 25,
    LevelComplete = 29,
    GameOver = 30,
    YouWin = 31,
};

struct MenuScreen {
    MenuScreenId id;
    const char* name; // as the tools print it
};

inline constexpr MenuScreen AllMenuScreens[] = {
    {MainMenu, "MainMenu"},
    {Options, "Options"},
    {HelpStory, "HelpStory"},
    {HelpBonuses, "HelpBonuses"},
    {HelpCredits, "HelpCredits"},
    {TopTen, "TopTen"},
    {ConfirmNewGame, "ConfirmNewGame"},
    {ConfirmCancelGame, "ConfirmCancelGame"},
    {ConfirmQuit, "ConfirmQuit"},
    {EnterName, "EnterName"},
    {NotSaved, "NotSaved"},
    {LevelComplete, "LevelComplete"},
    {GameOver, "GameOver"},
    {YouWin, "YouWin"},
};

// The name of the screen with that number; null for a number without a screen.
constexpr const char* MenuScreenName(int id)
{
    for (const MenuScreen& screen : AllMenuScreens)
        if (screen.id == id)
            return screen.name;
    return nullptr;
}

} // namespace kollo2
