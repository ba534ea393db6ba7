// The start dialog as the game shows it: real windows, the player's own
// options file, and the desktop's way of opening a web page.
#include "platform/sdl_dialog_runner.h"
#include "dialogs/start_dialog.h"
#include "platform/start_program.h"
#include "platform/user_folder.h"

namespace kollo2 {

bool ShowStartDialog(GameOptions& options, const DataFolder& data)
{
    SdlDialogRunner runner(data);
    // Like a click on a link: nobody is told when no browser comes up.
    auto openWebPage = [](const std::string& address) { StartProgram("xdg-open", {address}); };
    return ShowStartDialog(runner, UserFolder(), options, openWebPage);
}

} // namespace kollo2
