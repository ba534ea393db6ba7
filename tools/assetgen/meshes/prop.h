#pragma once
// A static prop for the "xfiles" folder: meshes with one material each, and the
// textures painted for them (written beside the X file).
#include <filesystem>
#include <string>
#include <vector>

#include "kit/image.h"
#include "kit/mesh.h"
#include "kit/xfile_writer.h"

class Prop {
public:
    // Adds a material textured with the picture, saved under the given name.
    int AddMaterial(const std::string& textureName, const Picture& picture);
    void Add(const Mesh& mesh, int material);
    void Write(const std::filesystem::path& folder, const std::string& fileName) const;

private:
    Mesh mesh_;
    std::vector<XMaterial> materials_;
    std::vector<std::pair<std::string, Picture>> textures_;
};
