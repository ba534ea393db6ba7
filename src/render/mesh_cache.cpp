/*
 * Loads meshes from X files into shared, read-only LoadedMesh objects. It keeps up to 40 of them
 * in a cache keyed by name, which AttachMesh looks in before loading. Objects hold shared
 * pointers, so clearing the cache drops only the cache's own references.
 */
#include "render/mesh_cache.h"

#include "platform/data_file.h"
#include "platform/fatal_error.h"
#include "render/texture_file.h"
#include "render/xfile_reader.h"

namespace kollo2 {

std::shared_ptr<const LoadedMesh> MeshCache::Find(const std::string& name) const
{
    // A linear search by name; the first match wins.
    for (const auto& entry : entries_)
        if (entry->name == name)
            return entry;
    return nullptr;
}

void MeshCache::Add(std::shared_ptr<const LoadedMesh> mesh)
{
    // Beyond Capacity the mesh is silently not kept; nothing replaces an older entry.
    if (Count() < Capacity)
        entries_.push_back(std::move(mesh));
}

std::shared_ptr<const LoadedMesh> LoadMesh(Device& device, const std::string& folder, const std::string& name,
                                           TextureFiles* textureFiles)
{
    XFileData data;
    std::string error;
    if (!ReadXFile(DataFilePath(folder, name, folder + "/" + name), data, error))
        FatalErrorBox("Error read X file   " + name + ": " + error, "Error");
    auto mesh = std::make_shared<LoadedMesh>();
    mesh->name = name;
    for (const XMaterialRecord& record : data.materials) {
        Material material;
        material.diffuse = record.diffuse;
        // The record's diffuse colour doubles as the ambient one.
        material.ambient = record.diffuse;
        material.specular = record.specular;
        material.emissive = record.emissive;
        material.power = record.power;
        mesh->materials.push_back(material);
        // Materials, texture file names and textures are kept as parallel lists with one entry per
        // material. A material with no texture name gets a null texture at the same index.
        mesh->textureFiles.push_back(record.textureFile);
        mesh->textures.push_back(record.textureFile.empty()
                                     ? nullptr
                                     : LoadTexture(device, textureFiles,
                                                   DataFilePath(folder, record.textureFile, folder + "/" + name), 0));
    }
    mesh->geometry = BuildMeshGeometry(data);
    return mesh;
}

void AttachMesh(Device& device, MeshCache& cache, XMesh& object, const std::string& name)
{
    std::shared_ptr<const LoadedMesh> mesh = cache.Find(name);
    if (!mesh) {
        mesh = LoadMesh(device, cache.Folder(), name, cache.Files());
        cache.Add(mesh);
    }
    object.mesh = std::move(mesh);
    object.name = name;
}

void ReleaseMeshCache(MeshCache& cache) { cache.Clear(); }

} // namespace kollo2
