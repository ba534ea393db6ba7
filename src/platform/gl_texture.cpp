/*
 * Creates OpenGL RGBA8 textures from images, building each mip level on the CPU by halving the
 * level above it. Create chooses immutable storage when the driver offers it, checking once per
 * process, and otherwise defines each level separately; both paths upload the same levels. The
 * destructor calls the creating device's weak handler before deleting the name.
 */
#include "platform/gl_texture.h"

#include <algorithm>
#include <string_view>

#include "platform/mip_chain.h"

namespace kollo2 {

// For 256 x 64 the larger side halves 256, 128, ... 2, which gives 9 levels; an empty or 1 x 1
// image gives 1.
int FullMipChain(int width, int height)
{
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2)
        ++levels;
    return levels;
}

namespace {
// Immutable storage takes the whole chain in one allocation; levels defined
// one by one make the driver allocate and copy them again at the first draw.
// Every context of the process runs on the same driver, so it is asked once.
bool HasTextureStorage()
{
    static const bool has = [] {
        GLint major = 0, minor = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        if (major > 4 || (major == 4 && minor >= 2))
            return true;
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i)
            if (std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)))
                == "GL_ARB_texture_storage")
                return true;
        return false;
    }();
    return has;
}
} // namespace

std::unique_ptr<GlTexture> GlTexture::Create(const Image& image, int mipLevels,
                                             std::weak_ptr<TextureDestroyedHandler> onDestroyed)
{
    if (image.width <= 0 || image.height <= 0
        || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return nullptr;
    int full = FullMipChain(image.width, image.height);
    // Zero or a negative request means the full chain, and larger requests are clamped, so 20 on
    // 256 x 64 gives 9.
    int levels = mipLevels <= 0 ? full : std::min(mipLevels, full);

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The image rows are packed with no padding, so unpack alignment 1 keeps rows of any width
    // readable.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool storage = HasTextureStorage();
    if (storage)
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.width, image.height);
    auto upload = [storage](int level, const Image& pixels) {
        if (storage)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.rgba.data());
        else
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels.rgba.data());
    };
    upload(0, image);
    Image smaller;
    for (int level = 1; level < levels; ++level) {
        // Each level halves the one before it rather than the original, reusing smaller as both
        // source and destination.
        smaller = HalveImage(level == 1 ? image : smaller);
        upload(level, smaller);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // The max level limits sampling to the levels actually uploaded, so a chain shorter than full
    // still counts as complete on the per-level path.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    return std::unique_ptr<GlTexture>(new GlTexture(name, image.width, image.height, levels, std::move(onDestroyed)));
}

GlTexture::~GlTexture()
{
    // The handler runs while the name is still valid, so queued draws that use it can still go
    // out; if the device has already gone, the lock fails and only the deletion happens.
    if (auto handler = onDestroyed_.lock())
        (*handler)(name_);
    glDeleteTextures(1, &name_);
}

} // namespace kollo2
