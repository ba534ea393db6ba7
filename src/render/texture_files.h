#pragma once
// Every texture made from a picture file, by path, mip count and format, with
// a fingerprint of the file's bytes. The caches share them from here. While a
// level starts again they are kept as the caches are emptied and filled, so
// the pictures the next level shares with the last are neither decoded nor
// uploaded again; a file whose bytes changed is loaded anew. Outside a level
// start, emptying the caches lets them go, as a device reset expects.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "render/texture_file.h"

namespace kollo2 {

class TextureFiles;

// Through files when given, else straight from the file.
std::shared_ptr<const Texture> LoadTexture(Device& device, TextureFiles* files, const std::string& path,
                                           int mipLevels, TextureFormat format = TextureFormat::FromFile);

class TextureFiles {
public:
    // Null when the file is missing, cannot be decoded or the device refuses it.
    std::shared_ptr<const Texture> Load(Device& device, const std::string& path, int mipLevels, TextureFormat format);

    // From Keep to EndKeep, Release keeps every texture; EndKeep then drops
    // those that nothing took again.
    void Keep() { keeping_ = true; }
    void EndKeep();
    void Release();
    // Drops everything, even while kept: their device is going away.
    void Clear();
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string path;
        int mipLevels;
        TextureFormat format;
        size_t fingerprint;
        std::shared_ptr<const Texture> texture;
    };
    std::vector<Entry> entries_;
    const Device* device_ = nullptr;
    bool keeping_ = false;
};

} // namespace kollo2
