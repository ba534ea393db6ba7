#pragma once
// The store of X-file meshes: each file is read once per device lifetime and
// shared by every object that names it.
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "render/texture_files.h"
#include "render/xmesh.h"

namespace kollo2 {

class MeshCache {
public:
    static constexpr int Capacity = 40;

    // textureFiles, when given, is where the subsets' textures come from.
    explicit MeshCache(std::string folder = "xfiles", TextureFiles* textureFiles = nullptr)
        : folder_(std::move(folder)), textureFiles_(textureFiles) {}

    const std::string& Folder() const { return folder_; }
    TextureFiles* Files() const { return textureFiles_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    const std::shared_ptr<const LoadedMesh>& Entry(int index) const { return entries_.at(index); }
    // Null when the name is not held.
    std::shared_ptr<const LoadedMesh> Find(const std::string& name) const;
    void Add(std::shared_ptr<const LoadedMesh> mesh);
    void Clear() { entries_.clear(); }

private:
    std::string folder_;
    TextureFiles* textureFiles_;
    std::vector<std::shared_ptr<const LoadedMesh>> entries_;
};

// Reads folder/name with its subset textures. A missing or unreadable X file
// ends the game ("Error read X file   " + name).
std::shared_ptr<const LoadedMesh> LoadMesh(Device& device, const std::string& folder, const std::string& name,
                                           TextureFiles* textureFiles = nullptr);

// Gives the object the named mesh, loading it on a miss. With all 40 entries
// taken the mesh is still loaded for the object, just not kept for others.
void AttachMesh(Device& device, MeshCache& cache, XMesh& object, const std::string& name);

void ReleaseMeshCache(MeshCache& cache);

} // namespace kollo2
