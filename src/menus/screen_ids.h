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
    LevelComplete = 29,
    GameOver = 30,
    YouWin = 31,
};

inline constexpr MenuScreenId AllMenuScreens[] = {MainMenu,       Options,           HelpStory,   HelpBonuses, HelpCredits,
                                                  TopTen,         ConfirmNewGame,    ConfirmCancelGame, ConfirmQuit,
                                                  EnterName,      LevelComplete,     GameOver,    YouWin};

} // namespace kollo2
