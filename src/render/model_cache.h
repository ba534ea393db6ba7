#pragma once
// The studio models of the level, each loaded once by name and shared by every
// object that shows it. Files are read whole and used in place; a file that is
// missing or fails the load-time checks ends the program (status 1).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/studio_check.h"
#include "render/studio_layout.h"

namespace kollo2 {

class Device;
class TextureCache;

struct ModelFile {
    std::string name; // as requested, relative to the model folder: "gg.mdl"
    std::vector<uint8_t> mainFile;
    std::vector<uint8_t> textureFile; // the "T.mdl" companion; empty when the main file has the textures
    std::array<std::vector<uint8_t>, studio::MaxGroups> groupFiles; // slot g holds group file g (g >= 1)
    studio::ModelImages images; // views into the files above
    studio::ModelSizes sizes;
};

class ModelCache {
public:
    static constexpr int Capacity = 40;

    explicit ModelCache(std::string folder = "model") : folder_(std::move(folder)) { entries_.reserve(Capacity); }

    const std::string& Folder() const { return folder_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    const ModelFile& Entry(int index) const { return *entries_[static_cast<size_t>(index)]; }

    // Index of the entry of that exact name, or -1.
    int Find(const std::string& name) const;
    int Add(std::unique_ptr<ModelFile> file);
    void Clear() { entries_.clear(); }

private:
    std::string folder_;
    // Entries stay where they are while the cache grows: models point into them.
    std::vector<std::unique_ptr<ModelFile>> entries_;
};

// The cache index of the model, loading it (and registering its textures in the
// model texture cache) when the cache does not hold it yet.
int LoadModelFile(ModelCache& cache, Device& device, TextureCache& modelTextures, const std::string& name);

// Enters every cached model's texture names, in entry order, into the model
// texture cache: after a device restore has emptied it.
void RegisterModelTextures(const ModelCache& cache, Device& device, TextureCache& modelTextures);

void EmptyModelCache(ModelCache& cache);
void CreateModelCache(ModelCache& cache);

// Reads the main file, its texture companion and group files from the folder
// and checks them. Ends the program on a missing or bad file.
std::unique_ptr<ModelFile> ReadModelFiles(const std::string& folder, const std::string& name);
// The same without ending the program: null, with the file at fault and why.
std::unique_ptr<ModelFile> TryReadModelFiles(const std::string& folder, const std::string& name,
                                             std::string& failedFile, std::string& reason);

// The companion names: "gg.mdl" gives "ggT.mdl" and, for group 1, "gg01.mdl".
std::string TextureCompanionName(const std::string& name);
std::string GroupFileName(const std::string& name, int group);

} // namespace kollo2
