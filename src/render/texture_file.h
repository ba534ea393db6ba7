#pragma once
// Turns a picture file into a device texture, the one way every cache, mesh and
// the font load their images.
#include <memory>
#include <string>

#include "platform/device.h"

namespace kollo2 {

enum class TextureFormat {
    FromFile, // keep the file's own channels
    R8G8B8,   // no alpha: every texel opaque
    A8R8G8B8, // with alpha
};

// A picture's path as the game's files write it, with Windows separators ('\\')
// turned into '/'.
std::string ForwardSlashes(std::string path);

// A decoded picture as a texture in the format asked for.
std::unique_ptr<Texture> MakeTexture(Device& device, Image image, int mipLevels, TextureFormat format);

// The path may use either separator. mipLevels 0 asks for the whole chain.
// Null when the file is missing, cannot be decoded or the device refuses it.
std::unique_ptr<Texture> LoadTextureFile(Device& device, const std::string& path, int mipLevels,
                                         TextureFormat format = TextureFormat::FromFile);

} // namespace kollo2
