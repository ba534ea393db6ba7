#pragma once
// An offscreen framebuffer: an RGBA8 colour texture and, when asked, a 24-bit
// depth buffer.
#include <GL/gl.h>

#include <string>

namespace kollo2 {

class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // (Re)allocates at the given size; false with a reason when incomplete.
    // Without a depth buffer of its own it may use another target's.
    bool Allocate(int width, int height, bool withDepth, std::string& error,
                  const GlRenderTarget* depthOf = nullptr);
    void Bind() const;
    GLuint Framebuffer() const { return framebuffer_; }
    GLuint ColorTexture() const { return color_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace kollo2
