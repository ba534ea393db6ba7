#include <cstdio>

#include "actors/lights_file.h"
#include "platform/fatal_error.h"
#include "render/scene_lights.h"

namespace kollo2 {

void LoadLights(const std::string& path, Device& device, SceneLights& lights)
{
    lights.RemoveAllLights(device);
    std::optional<LightsFile> file = ReadLightsFile(path);
    if (!file) {
        std::fputs("lights file not found\n", stderr);
        FatalExit();
    }
    for (const Light& light : file->lights)
        lights.AddLight(device, light);
    device.SetRenderState(RenderState::Ambient, file->ambient);
}

} // namespace kollo2
