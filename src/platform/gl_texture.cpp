#include "platform/gl_texture.h"

#include <algorithm>

#include "platform/mip_chain.h"

namespace kollo2 {

int FullMipChain(int width, int height)
{
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2)
        ++levels;
    return levels;
}

std::unique_ptr<GlTexture> GlTexture::Create(const Image& image, int mipLevels,
                                             std::weak_ptr<TextureDestroyedHandler> onDestroyed)
{
    if (image.width <= 0 || image.height <= 0
        || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return nullptr;
    int full = FullMipChain(image.width, image.height);
    int levels = mipLevels <= 0 ? full : std::min(mipLevels, full);

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    Image smaller;
    for (int level = 1; level < levels; ++level) {
        smaller = HalveImage(level == 1 ? image : smaller);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, smaller.width, smaller.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    return std::unique_ptr<GlTexture>(new GlTexture(name, image.width, image.height, levels, std::move(onDestroyed)));
}

GlTexture::~GlTexture()
{
    if (auto handler = onDestroyed_.lock())
        (*handler)(name_);
    glDeleteTextures(1, &name_);
}

} // namespace kollo2
