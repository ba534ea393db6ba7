// Resident memory of the game in play at 1024 by 768 through OpenGL, after
// ten minutes of play, and where it goes on the way there. One run, counters
// in MB:
//   start          the program before any window (libraries, benchmark);
//   gl_context     after a bare window with the game's OpenGL device on it
//                  (the driver and its libraries: on the test machines Mesa's
//                  software rasteriser with LLVM), that window closed again;
//   game_created   the game started (level 1 under the main menu), then the
//                  busiest level started: models, meshes, textures, sounds,
//                  the music synthesiser with its SoundFont;
//   play_1min, play_10min   after that much game time of play;
//   heap, anon, file        at the end: bytes malloc holds in use, and the
//                  anonymous and file-backed parts of the resident set;
//   rasteriser_code of the file-backed part, the pages of the software
//                  rasteriser's own libraries (LLVM and the DRI driver): the
//                  code it compiles shaders with, which a hardware driver
//                  would not load;
//   textures       what the texture caches hold as RGBA with mip chains (the
//                  driver keeps one copy of each).
// The hero runs and bombs under the god bonus and the level starts again each
// game minute. Game time runs faster than real time: every frame is updated,
// one in twenty is drawn and presented. A display is needed (xvfb-run will do):
//   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/bench/bench_memory_bench
#include <benchmark/benchmark.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "busy_level.h"
#include "platform/process_memory.h"
#include "platform/sdl_shell_platform.h"

using namespace kollo2;

namespace {
constexpr int Width = 1024;
constexpr int Height = 768;
constexpr int DrawEvery = 20;
constexpr double Mb = 1024.0 * 1024.0;

// A field of /proc/self/status, in MB.
double StatusMb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024.0 / Mb;
    return 0.0;
}

double ResidentMb() { return StatusMb("VmRSS"); }

// Resident pages of the mapped files whose path holds one of the given parts, in MB.
double MappedFilesMb(std::initializer_list<const char*> pathParts)
{
    std::ifstream maps("/proc/self/smaps");
    double kb = 0.0;
    bool counting = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's fields are lines "Name: value"; any other line starts a
        // mapping and ends with its path.
        const std::string first = line.substr(0, line.find(' '));
        if (first.empty())
            continue;
        if (first.back() != ':') {
            counting = false;
            for (const char* part : pathParts)
                counting |= line.find(part) != std::string::npos;
        } else if (counting && first == "Rss:") {
            kb += std::stod(line.substr(first.size()));
        }
    }
    return kb * 1024.0 / Mb;
}

// Opens a window with the game's device, clears and shows one frame, closes it.
bool TouchOpenGl(std::string& error)
{
    SdlShellPlatform display;
    if (!display.Initialise(error) || !display.OpenWindow("memory benchmark", Width, Height, error))
        return false;
    Device* device = display.CreateDevice(PresentParameters{Width, Height, true}, error);
    if (!device)
        return false;
    device->Clear(ClearTarget | ClearZBuffer, MakeColor(0, 0, 0, 0), 1.0f);
    device->Present();
    display.ReleaseDevice();
    display.DestroyWindow();
    return true;
}

double CachedTextureMb(const TextureCaches& caches)
{
    double bytes = 0.0;
    for (const TextureCache* cache : {&caches.model, &caches.sprite, &caches.interface, &caches.image})
        for (int i = 0; i < cache->Count(); ++i)
            if (const Texture* texture = cache->Slot(i))
                bytes += texture->Width() * texture->Height() * 4.0 * 4.0 / 3.0;
    return bytes / Mb;
}

void BM_ResidentMemoryInPlay(benchmark::State& state)
{
    const double start = ResidentMb();
    std::string error;
    if (!TouchOpenGl(error)) {
        state.SkipWithError(("no OpenGL window (is there a display?): " + error).c_str());
        return;
    }
    const double glContext = ResidentMb();

    auto display = std::make_unique<SdlShellPlatform>();
    display->SetVsync(false);
    const int level = BusiestLevel();
    auto g = std::make_unique<PlayingGame>(level, display.get(), Width, Height);
    if (!g->game.Ready()) {
        state.SkipWithError("the game could not open its OpenGL device");
        return;
    }
    const double created = ResidentMb();
    double oneMinute = 0.0;
    for (auto _ : state) {
        constexpr int FramesPerMinute = 60 * 60;
        for (int minute = 1; minute <= 10; ++minute) {
            for (int frame = 0; frame < FramesPerMinute; ++frame) {
                g->Steer();
                g->game.ElapsedTime = PlayingGame::FrameStep;
                g->game.Update();
                if (frame % DrawEvery == 0) {
                    g->game.Draw();
                    g->game.device()->Present();
                }
            }
            if (minute == 1)
                oneMinute = ResidentMb();
            if (minute < 10)
                g->StartLevel(level);
        }
    }
    state.counters["start"] = start;
    state.counters["gl_context"] = glContext;
    state.counters["game_created"] = created;
    state.counters["play_1min"] = oneMinute;
    state.counters["play_10min"] = ResidentMb();
    state.counters["heap"] = static_cast<double>(HeapInUseBytes()) / Mb;
    state.counters["anon"] = StatusMb("RssAnon");
    state.counters["file"] = StatusMb("RssFile");
    state.counters["rasteriser_code"] = MappedFilesMb({"libLLVM", "/dri/"});
    state.counters["textures"] = CachedTextureMb(g->game.textures);
    g.reset();
}
BENCHMARK(BM_ResidentMemoryInPlay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
