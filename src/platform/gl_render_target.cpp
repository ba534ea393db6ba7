/*
 * Owns an offscreen framebuffer with an RGBA8 colour texture and a depth renderbuffer that is
 * either its own or borrowed. Allocate builds it at a given size, Bind makes it the target with a
 * viewport covering all of it, and Release frees the names it owns.
 */
#include "platform/gl_render_target.h"

namespace kollo2 {

GlRenderTarget::~GlRenderTarget() { Release(); }

void GlRenderTarget::Release()
{
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (color_)
        glDeleteTextures(1, &color_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
    // The names return to 0, so a later Release or Allocate never deletes the same object twice.
    framebuffer_ = color_ = depth_ = 0;
}

bool GlRenderTarget::Allocate(int width, int height, bool withDepth, std::string& error,
                              const GlRenderTarget* depthOf)
{
    // Reallocation frees the old objects before creating new ones.
    Release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A single level without mipmaps, so the texture is complete for sampling with the filters set
    // here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    } else if (depthOf) {
        // The borrowed renderbuffer is attached but depth_ stays 0, so Release never deletes it;
        // it remains owned by depthOf.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthOf->depth_);
    }
    // On failure the error names the size, and every object made so far is freed.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen frame of " + std::to_string(width) + " x " + std::to_string(height)
                + " cannot be made";
        Release();
        return false;
    }
    return true;
}

void GlRenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

} // namespace kollo2
