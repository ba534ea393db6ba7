// Zentari Kollo 2: the game program.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dialogs/start_dialog.h"
#include "saves/options_file.h"
#include "saves/player_files.h"
#include "platform/data_folder.h"
#include "platform/fatal_error.h"
#include "platform/sdl_shell_platform.h"
#include "platform/user_folder.h"
#include "platform/video_system.h"
#include "shell/game_app.h"

using namespace kollo2;

namespace {
SdlShellPlatform platform;
GameApp game(platform);
} // namespace

int main()
{
    std::string error;
    if (!EnterGameDataFolder({}, error)) {
        std::fprintf(stderr, "kollo2: %s\n", error.c_str());
        return FailureExitStatus;
    }
    PreparePlayerFiles(UserFolder());
    ReadOptions(UserFolder(), game.options);
    // The display is held from the start dialog into the game: a bare X server
    // resets when its last client leaves and refuses connections meanwhile, so
    // letting go of it in between could leave the game without a display.
    VideoSession video;
    if (!ShowStartDialog(game.options)) return 0; // EXIT or the close box: the game never starts
    game.ApplyScreenSize();
    SetFatalCleanup([] { game.HandleMessage({ShellMessageType::Close}); });
    if (game.Create() < 0)
        return FailureExitStatus; // after the error box
    platform.ShowCursor(false);
    return game.Run();
}
