#pragma once
// The setup dialog: the display resolution the game starts in, kept in
// "options.dat".
#include <filesystem>
#include <utility>

#include "platform/dialog_runner.h"
#include "saves/game_options.h"

namespace kollo2 {

class SetupDialogProcedure : public DialogProcedure {
public:
    SetupDialogProcedure(std::filesystem::path optionsFolder, GameOptions& options)
        : optionsFolder_(std::move(optionsFolder)), options_(options)
    {
    }

    // Reads the options afresh and checks the button of the stored width.
    void Init(DialogState& dialog) override;
    // OK stores the checked resolution (or the old one when none is checked),
    // saying on standard error when the file could not be written; Cancel
    // stores nothing.
    void Command(int id, DialogState& dialog) override;

private:
    std::filesystem::path optionsFolder_;
    GameOptions& options_;
};

} // namespace kollo2
