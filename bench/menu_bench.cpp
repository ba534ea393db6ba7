// The menus on the real GL device at 1024 x 768: how long a fresh start takes
// from opening the window to the first frame of the main menu on screen, and
// what one menu frame costs on the main menu, the options screen and the
// bonus page with its eleven models. Run from the build folder (the game data
// is read from data/ beside it) under an X server that survives its clients
// leaving, as each start opens and closes its own window:
//   xvfb-run -a -s "-noreset -screen 0 1280x1024x24" bench/bench_menu_bench
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/gl_device.h"
#include "platform/sdl_shell_platform.h"
#include "shell/game_app.h"

using namespace kollo2;

namespace {
class BenchGame : public GameApp {
public:
    explicit BenchGame(ShellPlatform& platform) : GameApp(platform, DataFolder(DATA_DIR))
    {
        windowTitle_ = "menu benchmark";
        options.screenWidth = 1024;
        options.screenHeight = 768;
        ApplyScreenSize();
    }
    void OneFrame()
    {
        ElapsedTime = 0.016f;
        Update();
        Draw();
        device()->Present();
    }
};

void StartToMainMenu(benchmark::State& state)
{
    for (auto _ : state) {
        SdlShellPlatform platform;
        BenchGame game(platform);
        const auto start = std::chrono::steady_clock::now();
        if (game.Create() < 0) {
            state.SkipWithError("the game could not start (no display?)");
            break;
        }
        game.OneFrame(); // the main menu on screen
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (game.ScreenId != MainMenu)
            state.SkipWithError("the game did not open on the main menu");
    }
}
BENCHMARK(StartToMainMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void MenuFrameCost(benchmark::State& state, void (*show)(GameApp&))
{
    SdlShellPlatform platform;
    BenchGame game(platform);
    if (game.Create() < 0) {
        state.SkipWithError("the game could not start (no display?)");
        return;
    }
    SDL_GL_SetSwapInterval(0); // measure drawing, not the display's refresh
    show(game);
    for (auto _ : state)
        game.OneFrame();
}

void ShowMainMenu(GameApp& game) { game.menus.ShowMainMenu(); }
void ShowOptions(GameApp& game) { game.menus.ShowOptions(); }
void ShowBonuses(GameApp& game) { game.menus.ShowHelpBonuses(); }
} // namespace

BENCHMARK_CAPTURE(MenuFrameCost, main_menu, ShowMainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuFrameCost, options, ShowOptions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuFrameCost, help_bonuses, ShowBonuses)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
