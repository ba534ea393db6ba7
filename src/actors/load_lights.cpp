/*
 * Removes the current scene lights, then adds each light read from the file and sets the device's
 * ambient render state to the file's colour. The old lights are removed before the file is read.
 */
#include "actors/lights_file.h"
#include "platform/fatal_error.h"
#include "render/scene_lights.h"

namespace kollo2 {

void LoadLights(const std::string& path, Device& device, SceneLights& lights)
{
    lights.RemoveAllLights(device);
    std::string reason;
    std::optional<LightsFile> file = ReadLightsFile(path, reason);
    if (!file)
        FatalDataError(path, "the lights file cannot be read: " + reason);
    for (const Light& light : file->lights)
        lights.AddLight(device, light);
    device.SetRenderState(RenderState::Ambient, file->ambient);
}

} // namespace kollo2
