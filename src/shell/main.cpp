// Zentari Kollo 2: the game program.
#include <unistd.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dialogs/start_dialog.h"
#include "saves/options_file.h"
#include "platform/fatal_error.h"
#include "platform/sdl_shell_platform.h"
#include "platform/user_folder.h"
#include "shell/game_app.h"

using namespace kollo2;

namespace {
// The game data folder: beside the program when built, under share/kollo2
// when installed. Every data path of the game is relative to it.
bool EnterDataFolder()
{
    namespace fs = std::filesystem;
    char* base = SDL_GetBasePath();
    fs::path programFolder = base ? fs::path(base) : fs::current_path();
    SDL_free(base);
    for (const fs::path& candidate : {programFolder / "data", programFolder / ".." / "share" / "kollo2"}) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) {
            fs::current_path(candidate, error);
            return !error;
        }
    }
    std::fprintf(stderr, "kollo2: the game data folder was not found beside %s\n", programFolder.c_str());
    return false;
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
