// Fuzz target for the studio model reader: any bytes that pass the load-time
// checks must pose and draw every sequence without reading outside the file.
// The input is used as the main file, as its texture companion and as group
// file 1, so checks across the three images are exercised too.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/recording_device.h"
#include "render/animated_model.h"
#include "render/model_cache.h"
#include "render/studio_check.h"
#include "render/texture_cache.h"

using namespace kollo2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ModelFile file;
    file.name = "fuzz.mdl";
    file.mainFile.assign(data, data + size);
    if (!studio::CheckHeader(file.mainFile).empty() || !studio::CheckGroupCount(file.mainFile).empty())
        return 0;
    if (studio::HeaderOf(file.mainFile).TextureCount() == 0)
        file.textureFile.assign(data, data + size);
    file.groupFiles[1].assign(data, data + size);
    file.images.main = file.mainFile;
    file.images.texture = file.textureFile.empty() ? ModelImage(file.mainFile) : ModelImage(file.textureFile);
    for (size_t g = 0; g < file.groupFiles.size(); ++g)
        file.images.groups[g] = file.groupFiles[g];
    if (!studio::CheckModel(file.images, file.sizes).empty())
        return 0;

    static RecordingDevice device;
    static TextureCaches textures;
    AnimatedModel model;
    model.Initialise(device, file, 0, 0, 0);
    int sequences = studio::HeaderOf(file.mainFile).SequenceCount();
    for (int s = 0; s < sequences && s < 8; ++s) {
        model.sequence = s;
        model.frame = 0;
        for (int c = 0; c < 5; ++c)
            model.SetController(c, 37.0f * c - 50.0f);
        model.SetMouth(20);
        model.SetBlending(0, 10);
        model.SetBlending(1, -10);
        model.SetSkin(s);
        for (int step = 0; step < 3; ++step) {
            model.AdvanceFrame(0.1f);
            device.Reset();
            model.DrawModel(device, textures);
        }
    }
    return 0;
}
