// Posing, lighting and drawing animated studio models on the recording device:
// one model and twenty (the goal is twenty characters in at most 1 ms a frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/recording_device.h"
#include "render/animated_model.h"
#include "render/model_cache.h"
#include "render/texture_cache.h"

using namespace kollo2;

namespace {

// Keeps everything before the last '/' of this source file's path and appends the fixture folder.
// If __FILE__ has no '/', find_last_of gives npos and substr keeps the whole name.
std::string ModelFolder()
{
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/../tests/fixtures/conformance/mdl";
}

void DrawModels(benchmark::State& state)
{
    RecordingDevice device;
    TextureCaches textures;
    ModelCache cache(ModelFolder());
    TextureCache modelTextures(100, ModelFolder());
    std::vector<std::unique_ptr<AnimatedModel>> models;
    // state.range(0) is the model count, 1 or 20 from the registration below. Model i is placed 70
    // units along x, so the fifth model sits at 280. Odd indexes walk and even ones raise their
    // arms.
    for (int i = 0; i < state.range(0); ++i) {
        models.push_back(std::make_unique<AnimatedModel>());
        models.back()->Initialise(device, cache, modelTextures, "man.mdl", 70.0f * i, 0, 0);
        models.back()->SelectSequence(i % 2 ? "walk" : "arms_up");
    }
    for (auto _ : state) {
        // Reset comes before each frame, so after the loop device.draws holds only the last
        // frame's draws for the label.
        device.Reset();
        for (auto& model : models) {
            // Each model advances and updates by 0.016 s, about one frame at 60 frames a second.
            model->AdvanceFrame(0.016f);
            model->UpdateModel(0.016f);
            model->DrawModel(device, textures);
        }
        benchmark::DoNotOptimize(device.draws.data());
    }
    state.SetLabel(std::to_string(device.draws.size()) + " draws a frame");
}

} // namespace

BENCHMARK(DrawModels)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
