/*
 * Routes the start dialog's buttons. OK and Cancel end it with their own id; SETUP runs the setup
 * dialog modally on the same runner with the same options; MORE GAMES hands the studio page's
 * address to the injected opener.
 */
#include "dialogs/start_dialog.h"

#include "dialogs/more_games.h"
#include "dialogs/setup_dialog.h"

namespace kollo2 {

StartDialogProcedure::StartDialogProcedure(DialogRunner& runner, std::filesystem::path optionsFolder,
                                           GameOptions& options, OpenWebPageFunction openWebPage)
    : runner_(runner), optionsFolder_(std::move(optionsFolder)), options_(options),
      openWebPage_(std::move(openWebPage))
{
}

void StartDialogProcedure::Command(int id, DialogState& dialog)
{
    switch (id) {
    case IDOK:
    case IDCANCEL: dialog.End(id); break;
    case SetupButton: {
        SetupDialogProcedure setup(optionsFolder_, options_);
        // The setup dialog edits options_ in place, so the caller sees the chosen resolution once
        // the start dialog closes.
        runner_.RunModal(SetupDialogTemplate(), setup);
        break;
    }
    case MoreGamesButton: openWebPage_(MoreGamesAddress); break;
    }
}

bool ShowStartDialog(DialogRunner& runner, const std::filesystem::path& optionsFolder, GameOptions& options,
                     OpenWebPageFunction openWebPage)
{
    StartDialogProcedure start(runner, optionsFolder, options, std::move(openWebPage));
    return runner.RunModal(StartDialogTemplate(), start) != IDCANCEL;
}

} // namespace kollo2
