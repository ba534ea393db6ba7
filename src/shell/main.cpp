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
        return 1;
    }
    PreparePlayerFiles(UserFolder());
    ReadOptions(UserFolder(), game.options);
    if (!ShowStartDialog(game.options)) return 0; // EXIT or the close box: the game never starts
    game.ApplyScreenSize();
    SetFatalCleanup([] { game.HandleMessage({ShellMessageType::Close}); });
    if (game.Create() < 0)
        return 0;
    platform.ShowCursor(false);
    return game.Run();
}
