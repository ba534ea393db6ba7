/*
 * Keeps each cache's names and textures as two parallel lists and registers a picture only when
 * its name is new and a slot is free. Loading goes through the shared TextureFiles when the cache
 * points at one, so caches naming the same file get one texture. Lookups go by position: Find
 * gives the index and Slot turns it into a texture. An absent name maps to Count(), which Slot
 * rejects.
 */
#include "render/texture_cache.h"

#include <algorithm>

#include "platform/data_file.h"

namespace kollo2 {

TextureCache::TextureCache(int slotCount, std::string folder, TextureFiles* files)
    : slotCount_(slotCount), folder_(std::move(folder)), files_(files)
{
}

const Texture* TextureCache::Slot(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return slots_[index].get();
}

int TextureCache::Find(const std::string& name) const
{
    auto it = std::find(names_.begin(), names_.end(), name);
    return static_cast<int>(it - names_.begin());
}

void TextureCache::Append(const std::string& name, std::shared_ptr<const Texture> texture)
{
    // The name is dropped along with the texture, so names_ and slots_ keep the same length, and a
    // later Find for that name returns Count().
    if (Full())
        return;
    names_.push_back(name);
    slots_.push_back(std::move(texture));
}

void TextureCache::Clear()
{
    names_.clear();
    slots_.clear();
}

namespace {
void Register(Device& device, TextureCache& cache, const std::string& name, int mipLevels, TextureFormat format)
{
    // A name that is already held is never loaded again, even when its slot stayed empty after a
    // failed load.
    if (cache.Find(name) < cache.Count() || cache.Full())
        return;
    // The cache cannot tell which file named the picture: the message names where it looked.
    const std::string path = DataFilePath(cache.Folder(), name, cache.Folder() + "/" + name);
    cache.Append(name, LoadTexture(device, cache.Files(), path, mipLevels, format));
}
} // namespace

void RegisterTexture(Device& device, TextureCache& cache, const std::string& name)
{
    // Whole mip chain, the file's own format.
    Register(device, cache, name, 0, TextureFormat::FromFile);
}

void RegisterImageTexture(Device& device, TextureCache& cache, const std::string& name, int mipLevels,
                          TextureFormat format)
{
    Register(device, cache, name, mipLevels, format);
}

int FindTexture(const TextureCache& cache, const std::string& name) { return cache.Find(name); }

const Texture* TextureFor(const TextureCache& cache, const std::string& name)
{
    return cache.Slot(cache.Find(name));
}

void ReleaseTextures(TextureCache& cache) { cache.Clear(); }

// Delegates with the data folder's paths. The private constructor then points every cache at this
// struct's files, which is declared before the caches and so is constructed first. Sprite and
// image both read the pictures folder.
TextureCaches::TextureCaches(const DataFolder& data)
    : TextureCaches(data.Path("model"), data.Path("textures"), data.Path("int"))
{
}

TextureCaches::TextureCaches() : TextureCaches("model", "textures", "int") {}

// Our menus name 67 pictures between two level starts: 50 interface slots
// would leave the last screens visited drawing blank quads.
TextureCaches::TextureCaches(const std::string& modelFolder, const std::string& pictureFolder,
                             const std::string& interfaceFolder)
    : model(100, modelFolder, &files), sprite(500, pictureFolder, &files), interface(100, interfaceFolder, &files),
      image(100, pictureFolder, &files)
{
}

TextureCaches::TextureCaches(TextureCache model, TextureCache sprite, TextureCache interface, TextureCache image)
    : model(std::move(model)), sprite(std::move(sprite)), interface(std::move(interface)), image(std::move(image))
{
}

void ReleaseAllTextures(TextureCaches& caches)
{
    // The caches are emptied before the files so that their shared pointers are gone by the time a
    // later EndKeep counts owners.
    ReleaseTextures(caches.model);
    ReleaseTextures(caches.sprite);
    ReleaseTextures(caches.interface);
    ReleaseTextures(caches.image);
    caches.files.Release();
}

} // namespace kollo2
