// Zentari Kollo 2: the game program.
#include <unistd.h>

#include <cstdio>
#include <optional>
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
} // namespace

int main()
{
    std::string error;
    std::optional<DataFolder> data = OpenGameDataFolder({}, error);
    if (!data) {
        std::fprintf(stderr, "kollo2: %s\n", error.c_str());
        return FailureExitStatus;
    }
    // Static: a fatal error ends the program from deep inside the game, after the cleanup below.
    static GameApp game(platform, *data);
    PreparePlayerFiles(UserFolder());
    ReadOptions(UserFolder(), game.options);
    // The display is held from the start dialog into the game: a bare X server
    // resets when its last client leaves and refuses connections meanwhile, so
    // letting go of it in between could leave the game without a display.
    VideoSession video;
    if (!ShowStartDialog(game.options, *data)) return 0; // EXIT or the close box: the game never starts
    game.ApplyScreenSize();
    SetFatalCleanup([] { game.HandleMessage({ShellMessageType::Close}); });
    if (game.Create() < 0)
        return FailureExitStatus; // after the error box
    platform.ShowCursor(false);
    return game.Run();
}
