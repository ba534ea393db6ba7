// Zentari Kollo 2: the game program.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dialogs/start_dialog.h"
#include "saves/options_file.h"
#include "platform/data_folder.h"
#include "platform/fatal_error.h"
#include "platform/sdl_shell_platform.h"
#include "platform/user_folder.h"
#include "shell/game_app.h"

using namespace kollo2;

namespace {
bool EnterDataFolder()
{
    std::filesystem::path folder = FindGameDataFolder();
    std::error_code error;
    if (!folder.empty())
        std::filesystem::current_path(folder, error);
    if (folder.empty() || error) {
        std::fprintf(stderr, "kollo2: the game data folder was not found beside the program\n");
        return false;
    }
    return true;
}

SdlShellPlatform platform;
GameApp game(platform);
} // namespace

int main()
{
    if (!EnterDataFolder())
        return 1;
    ReadOptions(UserFolder(), game.options);
    if (!ShowStartDialog(game.options)) return 0; // EXIT or the close box: the game never starts
    game.ApplyScreenSize();
    SetFatalCleanup([] { game.HandleMessage({ShellMessageType::Close}); });
    if (game.Create() < 0)
        return 0;
    platform.ShowCursor(false);
    return game.Run();
}
