/*
 * Drives the setup dialog's three resolution buttons through a table that pairs each button with a
 * width and height. Init checks the button of the stored width, and Command copies the checked
 * pair into the shared options and saves them.
 */
#include "dialogs/setup_dialog.h"

#include <array>
#include <string>

#include "saves/options_file.h"
#include "saves/player_files.h"

namespace kollo2 {

namespace {
struct Resolution {
    int radio, width, height;
};

constexpr std::array<Resolution, 3> Resolutions{{
    {Radio640, 640, 480},
    {Radio800, 800, 600},
    {Radio1024, 1024, 768},
}};
} // namespace

void SetupDialogProcedure::Init(DialogState& dialog)
{
    ReadOptions(optionsFolder_, options_);
    for (const Resolution& resolution : Resolutions)
        if (options_.screenWidth == resolution.width)
            dialog.CheckRadio(resolution.radio);
}

void SetupDialogProcedure::Command(int id, DialogState& dialog)
{
    if (id == IDCANCEL) {
        dialog.End(IDCANCEL);
    } else if (id == IDOK) {
        for (const Resolution& resolution : Resolutions) {
            if (dialog.IsChecked(resolution.radio)) {
                options_.screenWidth = resolution.width;
                options_.screenHeight = resolution.height;
            }
        }
        // The choice holds for this game even when it cannot be kept for the next.
        std::string whyNot;
        // On failure WriteOptions gives its reason in whyNot.
        if (!WriteOptions(optionsFolder_, options_, &whyNot))
            ReportNotSaved("the screen resolution", whyNot);
        dialog.End(IDOK);
    }
}

} // namespace kollo2
