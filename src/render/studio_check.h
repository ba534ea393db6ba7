#pragma once
// Load-time checks of studio model images. Posing and drawing read model files
// in place without looking, so every count, offset and index they will follow
// is checked here once: a file that fails is refused like a missing one.
#include <string>

#include "render/studio_layout.h"

namespace kollo2 {

namespace studio {

// What drawing needs to size its buffers for one model.
struct ModelSizes {
    int largestSubModelTriangles = 0;
    int largestCommand = 0; // vertices in the longest triangle command
};

// A header that can be read at all. Empty when fine, else what is wrong.
std::string CheckHeader(ModelImage image);
// The main file's sequence-group count, needed before the group files load.
std::string CheckGroupCount(ModelImage main);
// Everything posing and drawing will read, across all images of the model.
std::string CheckModel(const ModelImages& images, ModelSizes& sizes);

} // namespace studio

} // namespace kollo2
