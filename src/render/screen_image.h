#pragma once
// A textured quad on the virtual 1000 x 750 screen: loading-screen pictures.
#include <string>

#include "core/vector3.h"
#include "platform/device.h"
#include "render/screen_scale.h"
#include "render/texture_cache.h"

namespace kollo2 {

struct ScreenImage {
    float halfWidth = 0.0f, halfHeight = 0.0f;
    float x = 0.0f, depth = 0.0f, y = 0.0f;
    Vector3 centre;
    Vector3 secondAxis{0.0f, 1.0f, 0.0f};
    Vector3 thirdAxis{0.0f, 0.0f, -1.0f}; // not used for drawing
    Vector3 firstAxis{1.0f, 0.0f, 0.0f};
    float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 0.0f; // 0..255
    std::string name;
    TextureFilter mipFilter = TextureFilter::None;
    TextureFilter minFilter = TextureFilter::None;
    TextureFilter magFilter = TextureFilter::None;
    bool ready = false;
};

struct ScreenImageLook {
    float red, green, blue, alpha;
    TextureFilter mipFilter, minFilter, magFilter;
    int mipLevels;
    TextureFormat format;
};

// Fills the image and registers its picture in the image texture cache.
void CreateScreenImage(Device& device, TextureCache& imageCache, ScreenImage& image, float x, float depth, float y,
                       float halfWidth, float halfHeight, const std::string& name, const ScreenImageLook& look);

void DrawScreenImage(Device& device, const TextureCache& imageCache, const ScreenImage& image, ScreenScale scale);

} // namespace kollo2
