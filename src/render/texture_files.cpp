/*
 * Shares textures between caches, keyed by forward-slash path, mip count and format, and checks
 * them against a hash of the file's bytes on each load. An entry goes when Release runs outside a
 * keep, when EndKeep finds it unused, or when a device change or Clear empties the list.
 */
#include "render/texture_files.h"

#include <algorithm>
#include <string_view>

#include "platform/data_file.h"
#include "platform/image_decode.h"

namespace kollo2 {

std::shared_ptr<const Texture> LoadTexture(Device& device, TextureFiles* files, const std::string& path,
                                           int mipLevels, TextureFormat format)
{
    if (files)
        return files->Load(device, path, mipLevels, format);
    return LoadTextureFile(device, path, mipLevels, format);
}

std::shared_ptr<const Texture> TextureFiles::Load(Device& device, const std::string& rawPath, int mipLevels,
                                                   TextureFormat format)
{
    if (&device != device_) { // another device's textures cannot be drawn with
        Clear();
        device_ = &device;
    }
    const std::string path = ForwardSlashes(rawPath);
    std::string bytes, reason;
    // The file is read even when an entry is held, because only its bytes can show whether it
    // changed.
    if (!ReadDataFile(path, BinaryDataLimit, bytes, reason))
        return nullptr;
    const size_t fingerprint = std::hash<std::string_view>{}(bytes);
    auto same = [&](const Entry& e) { return e.path == path && e.mipLevels == mipLevels && e.format == format; };
    auto held = std::find_if(entries_.begin(), entries_.end(), same);
    if (held != entries_.end()) {
        if (held->fingerprint == fingerprint)
            return held->texture;
        // Erasing drops only the list's reference; callers that hold the old texture keep it.
        entries_.erase(held); // the file changed under the same name
    }
    Image image;
    if (!DecodeImageBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image))
        return nullptr;
    std::shared_ptr<const Texture> texture = MakeTexture(device, std::move(image), mipLevels, format);
    // Failures are not recorded, so the next Load tries the file again.
    if (texture)
        entries_.push_back({path, mipLevels, format, fingerprint, texture});
    return texture;
}

void TextureFiles::EndKeep()
{
    keeping_ = false;
    // A use_count of 1 means only this list still holds the texture.
    std::erase_if(entries_, [](const Entry& e) { return e.texture.use_count() == 1; });
}

void TextureFiles::Release()
{
    if (!keeping_)
        entries_.clear();
}

void TextureFiles::Clear() { entries_.clear(); }

} // namespace kollo2
