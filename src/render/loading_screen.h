#pragma once
// The picture with a growing blue bar shown while a level's assets load.
#include <string>

#include "platform/device.h"
#include "render/screen_scale.h"
#include "render/texture_cache.h"

namespace kollo2 {

// Draws and presents one whole frame; progress runs from 0 to 1. Without a
// device it does nothing.
void DrawLoadingScreen(Device* device, TextureCache& imageCache, const std::string& picture, float progress,
                       ScreenScale scale);

} // namespace kollo2
