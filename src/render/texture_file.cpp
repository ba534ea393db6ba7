/*
 * Decodes a picture file and uploads it as a device texture, making every texel opaque first when
 * the format asks for no alpha.
 */
#include "render/texture_file.h"

#include <algorithm>

#include "platform/image_decode.h"

namespace kollo2 {

std::string ForwardSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::unique_ptr<Texture> MakeTexture(Device& device, Image image, int mipLevels, TextureFormat format)
{
    if (format == TextureFormat::R8G8B8) {
        // Texels are four bytes with alpha at index 3, so indices 3, 7, 11 and so on are set to
        // 255.
        for (size_t i = 3; i < image.rgba.size(); i += 4)
            image.rgba[i] = 255;
    }
    return device.CreateTexture(image, mipLevels);
}

std::unique_ptr<Texture> LoadTextureFile(Device& device, const std::string& path, int mipLevels,
                                         TextureFormat format)
{
    Image image;
    // Separators are normalised before the path reaches the decoder.
    if (!DecodeImage(ForwardSlashes(path), image))
        return nullptr;
    return MakeTexture(device, std::move(image), mipLevels, format);
}

} // namespace kollo2
