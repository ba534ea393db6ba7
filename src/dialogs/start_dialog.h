#pragma once
// The start dialog shown before the game opens its window: PLAY, SETUP, MORE
// GAMES and EXIT beside the game's picture.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/data_folder.h"
#include "platform/dialog_runner.h"
#include "saves/game_options.h"

namespace kollo2 {

using OpenWebPageFunction = std::function<void(const std::string& address)>;

class StartDialogProcedure : public DialogProcedure {
public:
    // SETUP runs the setup dialog on the same runner; MORE GAMES hands the
    // studio's address to openWebPage.
    StartDialogProcedure(DialogRunner& runner, std::filesystem::path optionsFolder, GameOptions& options,
                         OpenWebPageFunction openWebPage);
    void Command(int id, DialogState& dialog) override;

private:
    DialogRunner& runner_;
    std::filesystem::path optionsFolder_;
    GameOptions& options_;
    OpenWebPageFunction openWebPage_;
};

// False when the player chose EXIT or closed the dialog: the game must not
// start. True after PLAY, and also when no dialog could be shown, so that the
// game itself reports what is missing.
bool ShowStartDialog(DialogRunner& runner, const std::filesystem::path& optionsFolder, GameOptions& options,
                     OpenWebPageFunction openWebPage);
// The same in a real window, with the options in the player's folder, the
// pictures from the game data folder and the web page opened by the desktop.
bool ShowStartDialog(GameOptions& options, const DataFolder& data);

} // namespace kollo2
