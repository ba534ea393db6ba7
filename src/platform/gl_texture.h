#pragma once
// A texture in OpenGL: RGBA8 with the mip levels asked for. When it goes away
// it tells the device that made it, so draws still queued with it are sent
// first and the device stops referring to it.
#include <GL/gl.h>

#include <functional>
#include <memory>

#include "platform/device.h"

namespace kollo2 {

using TextureDestroyedHandler = std::function<void(GLuint name)>;

class GlTexture : public Texture {
public:
    // Null when the image is empty or too short for its size.
    static std::unique_ptr<GlTexture> Create(const Image& image, int mipLevels,
                                             std::weak_ptr<TextureDestroyedHandler> onDestroyed);
    ~GlTexture() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int MipLevels() const { return levels_; }
    GLuint Name() const { return name_; }

private:
    GlTexture(GLuint name, int width, int height, int levels, std::weak_ptr<TextureDestroyedHandler> onDestroyed)
        : name_(name), width_(width), height_(height), levels_(levels), onDestroyed_(std::move(onDestroyed)) {}

    GLuint name_;
    int width_, height_, levels_;
    std::weak_ptr<TextureDestroyedHandler> onDestroyed_;
};

// Levels of a full chain down to 1 x 1.
int FullMipChain(int width, int height);

} // namespace kollo2
