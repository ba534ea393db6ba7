#pragma once
// The game's texture stores: each keeps a list of file names and, at the same
// position, the texture loaded from that file, so every picture is loaded once
// and shared by everything that draws it.
#include <memory>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/device.h"
#include "render/texture_file.h"
#include "render/texture_files.h"

namespace kollo2 {

class TextureCache { // one type, four instances (TextureCaches)
public:
    // files, when given, is where the textures are loaded and shared from.
    TextureCache(int slotCount, std::string folder, TextureFiles* files = nullptr);

    // Data folder the cache's files are read from.
    const std::string& Folder() const { return folder_; }
    // Slots in use; the next registration takes slot Count().
    int Count() const { return static_cast<int>(names_.size()); }
    int SlotCount() const { return slotCount_; }
    bool Full() const { return Count() >= slotCount_; }
    // Null when the slot is empty (file failed to load) or out of range.
    const Texture* Slot(int index) const;
    const std::string& Name(int index) const { return names_.at(index); }
    // Position of the name, Count() when absent.
    int Find(const std::string& name) const;

    void Append(const std::string& name, std::shared_ptr<const Texture> texture);
    void Clear();
    TextureFiles* Files() const { return files_; }

private:
    int slotCount_;
    std::string folder_;
    TextureFiles* files_;
    std::vector<std::string> names_;
    std::vector<std::shared_ptr<const Texture>> slots_; // same positions as names_
};

// Loads the named file from the cache's folder into the next slot, once per
// name. A file that cannot be loaded still takes its slot, left empty. A full
// cache registers nothing more: the name then finds no texture.
void RegisterTexture(Device& device, TextureCache& cache, const std::string& name);
// The same with a chosen mip count (0 = whole chain) and format.
void RegisterImageTexture(Device& device, TextureCache& cache, const std::string& name, int mipLevels,
                          TextureFormat format);
// Position of the name; the list size when absent, which binds the first
// unused slot and so no texture.
int FindTexture(const TextureCache& cache, const std::string& name);
// The texture a name binds (null when absent or empty).
const Texture* TextureFor(const TextureCache& cache, const std::string& name);
void ReleaseTextures(TextureCache& cache);

struct TextureCaches {
    // The game's four, in the game data folder, sharing their textures through files.
    explicit TextureCaches(const DataFolder& data);
    // The same, with the folders named relative to the working folder.
    TextureCaches();
    // Caches of a test's or a tool's own, each loading straight from its files.
    TextureCaches(TextureCache model, TextureCache sprite, TextureCache interface, TextureCache image);
    TextureCaches(const TextureCaches&) = delete; // the caches point at files
    TextureCaches& operator=(const TextureCaches&) = delete;

    TextureFiles files;
    TextureCache model;
    TextureCache sprite;
    TextureCache interface;
    TextureCache image;
    // File name of the texture last bound by model, mesh, sprite, cloud and
    // widget drawing; sprites skip binding while it matches.
    std::string lastTextureName;

private:
    TextureCaches(const std::string& modelFolder, const std::string& pictureFolder, const std::string& interfaceFolder);
};

// Empties the four caches; their files go too, unless kept through a level start.
void ReleaseAllTextures(TextureCaches& caches);

} // namespace kollo2
