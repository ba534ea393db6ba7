// kollo2-headless: the game without a player. It starts the game as kollo2
// does after its start dialog and runs a script of commands against it at a
// fixed frame step, printing JSON lines. The README gives the contract.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "command_line.h"
#include "core/random.h"
#include "platform/data_folder.h"
#include "platform/fatal_error.h"
#include "platform/headless_platform.h"
#include "platform/message_box.h"
#include "platform/sdl_shell_platform.h"
#include "platform/user_folder.h"
#include "private_user_folder.h"
#include "saves/options_file.h"
#include "saves/player_files.h"
#include "script_runner.h"
#include "shell/game_app.h"

using namespace kollo2;

namespace {
constexpr int CannotRun = 2;

int Refuse(const std::string& reason)
{
    std::fprintf(stderr, "kollo2-headless: %s\n", reason.c_str());
    return CannotRun;
}
} // namespace

int main(int argc, char** argv)
{
    RunnerSettings settings;
    std::string error;
    if (!ParseCommandLine(argc, argv, settings, error))
        return Refuse(error + "\n" + RunnerUsage);

    // The files a script names (shot) are taken from it.
    std::error_code noLaunchFolder;
    const std::filesystem::path launchFolder = std::filesystem::current_path(noLaunchFolder);
    if (noLaunchFolder)
        return Refuse("cannot tell the folder it was started in (" + noLaunchFolder.message() + ")");
    std::ifstream scriptFile;
    if (!settings.script.empty()) {
        scriptFile.open(settings.script);
        if (!scriptFile)
            return Refuse("cannot read the script " + settings.script);
    }
    std::istream& script = settings.script.empty() ? std::cin : scriptFile;

    PrivateUserFolder userFolder;
    if (!settings.playerFiles && !userFolder.Create(settings, error))
        return Refuse(error);
    std::optional<DataFolder> data = OpenGameDataFolder(settings.dataFolder, error);
    if (!data)
        return Refuse(error);

    SetMessageBoxesShown(false); // nobody is there to close them
    std::unique_ptr<SdlShellPlatform> display = settings.gl ? std::make_unique<SdlShellPlatform>() : nullptr;
    if (display)
        display->SetVsync(false); // the script's frame step sets the pace, not the display
    HeadlessPlatform platform(ScriptRunner::CounterFrequency(settings.step), display.get());
    // The clock the game seeds from reads the seed at the start and moves on
    // with the frame time.
    if (settings.seed)
        GameRandom::SetClock([&platform, seed = *settings.seed, start = platform.Counter()] {
            return seed + static_cast<uint32_t>((platform.Counter() - start) / platform.CounterFrequency());
        });

    GameApp game(platform, *data);
    PreparePlayerFiles(UserFolder());
    ReadOptions(UserFolder(), game.options);
    game.ApplyScreenSize();
    SetFatalCleanup([&game] { game.HandleMessage({ShellMessageType::Close}); });
    if (game.Create() < 0)
        return Refuse("the game could not start");
    platform.ShowCursor(false);

    ScriptRunner runner(game, platform, script, settings, launchFolder, std::cout, std::cerr);
    platform.onIdle = [&runner](HeadlessPlatform&) { runner.OnIdle(); };
    game.Run();
    return runner.ExitStatus();
}
