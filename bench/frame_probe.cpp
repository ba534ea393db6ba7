// Weighs one change to the drawing against the frame without it. The
// machine is shared, so separate runs cannot be compared: this draws a few
// frozen busy game states (the busiest level, as the play benchmarks run it)
// with and without the change inside one process, alternating, and reports
// the ratios of processor time (all threads, the rasteriser's included) and
// wall time, and how many pixels differ between the two pictures. "none"
// draws the same frame against itself: its pixels must differ by 0.
// Run from the build folder:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_frame_probe CHANGE [WIDTH HEIGHT [ROUNDS]]
// CHANGE: none, cull, sort, floor, ring or all. The pictures of the first
// state go to build/screenshots/probe/.
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "busy_level.h"
#include "platform/gl_device.h"
#include "platform/image_encode.h"
#include "platform/sdl_shell_platform.h"

using namespace kollo2;

namespace {
// Everything a change can turn on; the frame "without" has all of it off.
struct Choices {
    SceneShortcuts scene{false, false, false};
    bool reuseStreams = false;
};

bool ChoicesWith(const std::string& change, Choices& with)
{
    const bool all = change == "all";
    with.scene.cullBlocks = all || change == "cull";
    with.scene.sortBlocks = all || change == "sort";
    with.scene.floorAfterBlocks = all || change == "floor";
    with.reuseStreams = all || change == "ring";
    return all || change == "none" || change == "cull" || change == "sort" || change == "floor" || change == "ring";
}

double Seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct FrameCost {
    double processor = 0.0;
    double wall = 0.0;
};

class Probe {
public:
    Probe(int width, int height) : display_(std::make_unique<SdlShellPlatform>())
    {
        display_->SetVsync(false);
        game_ = std::make_unique<PlayingGame>(BusiestLevel(), display_.get(), width, height);
    }
    ~Probe() { game_.reset(); }

    bool Ready() const { return game_->game.Ready(); }
    GlDevice& Device() const { return *static_cast<GlDevice*>(game_->game.device()); }

    // Play on, without drawing, to the next state to freeze.
    void Advance(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            game_->Steer();
            game_->game.ElapsedTime = PlayingGame::FrameStep;
            game_->game.Update();
        }
    }

    // Draws the frozen state once with these choices, to the end of the
    // rasteriser's work, and measures it.
    FrameCost Draw(const Choices& choices)
    {
        game_->game.play.Shortcuts = choices.scene;
        Device().ReuseStreamStorage(choices.reuseStreams);
        const double processor = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall = Seconds(CLOCK_MONOTONIC);
        game_->game.Draw();
        Device().Present();
        glFinish();
        return {Seconds(CLOCK_PROCESS_CPUTIME_ID) - processor, Seconds(CLOCK_MONOTONIC) - wall};
    }

    Image Picture(const Choices& choices)
    {
        Draw(choices);
        Image image;
        Device().ReadPixels(image);
        return image;
    }

private:
    std::unique_ptr<SdlShellPlatform> display_;
    std::unique_ptr<PlayingGame> game_;
};

long DifferingPixels(const Image& a, const Image& b)
{
    if (a.width != b.width || a.height != b.height)
        return -1;
    long differing = 0;
    for (size_t p = 0; p + 3 < a.rgba.size(); p += 4)
        differing += !std::equal(&a.rgba[p], &a.rgba[p] + 3, &b.rgba[p]);
    return differing;
}

void SavePictures(const std::string& change, int width, int height, const Image& without, const Image& with)
{
    const std::filesystem::path folder = std::filesystem::path(SCREENSHOT_DIR) / "probe";
    std::filesystem::create_directories(folder);
    const std::string stem = change + "_" + std::to_string(width) + "x" + std::to_string(height);
    WritePng((folder / (stem + "_without.png")).string(), without);
    WritePng((folder / (stem + "_with.png")).string(), with);
    // The picture dimmed, with the pixels that differ in magenta.
    Image differ = without;
    for (size_t p = 0; p + 3 < differ.rgba.size() && p + 3 < with.rgba.size(); p += 4) {
        const bool same = std::equal(&without.rgba[p], &without.rgba[p] + 3, &with.rgba[p]);
        for (int c = 0; c < 3; ++c)
            differ.rgba[p + c] = same ? static_cast<uint8_t>(without.rgba[p + c] / 4) : (c == 1 ? 0 : 255);
    }
    WritePng((folder / (stem + "_differ.png")).string(), differ);
}
} // namespace

int main(int argc, char** argv)
{
    Choices with;
    if (argc < 2 || !ChoicesWith(argv[1], with)) {
        std::fprintf(stderr, "usage: %s none|cull|sort|floor|ring|all [WIDTH HEIGHT [ROUNDS]]\n", argv[0]);
        return 2;
    }
    const std::string change = argv[1];
    const Choices without = change == "none" ? with : Choices{};
    const int width = argc >= 4 ? std::atoi(argv[2]) : 1024;
    const int height = argc >= 4 ? std::atoi(argv[3]) : 768;
    const int rounds = argc >= 5 ? std::atoi(argv[4]) : 40;
    constexpr int States = 3;

    Probe probe(width, height);
    if (!probe.Ready()) {
        std::fprintf(stderr, "the game could not open its OpenGL device (is there a display?)\n");
        return 1;
    }
    // Some seconds of play first, so blasts, debris and smoke are in flight.
    probe.Advance(300);
    std::printf("%s at %dx%d, %d states, %d rounds each\n", change.c_str(), width, height, States, rounds);
    FrameCost totalWithout, totalWith;
    for (int state = 0; state < States; ++state) {
        if (state > 0)
            probe.Advance(40);
        // The first draws settle what a frame leaves behind (the smoke's order).
        const Image pictureWithout = probe.Picture(without);
        const Image pictureWith = probe.Picture(with);
        if (state == 0)
            SavePictures(change, width, height, pictureWithout, pictureWith);
        FrameCost stateWithout, stateWith;
        for (int round = 0; round < rounds; ++round) {
            // Alternating, first one way and then the other, so that what
            // the neighbours do to the machine falls on both alike.
            const bool withFirst = round % 2 == 1;
            FrameCost first = probe.Draw(withFirst ? with : without);
            FrameCost second = probe.Draw(withFirst ? without : with);
            FrameCost& costWithout = withFirst ? second : first;
            FrameCost& costWith = withFirst ? first : second;
            stateWithout.processor += costWithout.processor;
            stateWithout.wall += costWithout.wall;
            stateWith.processor += costWith.processor;
            stateWith.wall += costWith.wall;
        }
        std::printf("state %d: processor %.2f -> %.2f ms (ratio %.3f), wall %.2f -> %.2f ms (ratio %.3f), "
                    "%ld pixels differ\n",
                    state, 1e3 * stateWithout.processor / rounds, 1e3 * stateWith.processor / rounds,
                    stateWith.processor / stateWithout.processor, 1e3 * stateWithout.wall / rounds,
                    1e3 * stateWith.wall / rounds, stateWith.wall / stateWithout.wall,
                    DifferingPixels(pictureWithout, pictureWith));
        totalWithout.processor += stateWithout.processor;
        totalWithout.wall += stateWithout.wall;
        totalWith.processor += stateWith.processor;
        totalWith.wall += stateWith.wall;
    }
    std::printf("all states: processor ratio %.3f, wall ratio %.3f\n", totalWith.processor / totalWithout.processor,
                totalWith.wall / totalWithout.wall);
    return 0;
}
