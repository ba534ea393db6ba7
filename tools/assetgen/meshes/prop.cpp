/*
 * Gathers meshes into one mesh, each tagged with the material index AddMaterial returns. Write
 * then saves it as an X file, with every texture beside it under its own name.
 */
#include "meshes/prop.h"


int Prop::AddMaterial(const std::string& textureName, const Picture& picture)
{
    materials_.push_back({1, 1, 1, textureName});
    textures_.emplace_back(textureName, picture);
    return static_cast<int>(materials_.size()) - 1;
}

void Prop::Add(const Mesh& mesh, int material)
{
    Mesh m = mesh;
    m.SetMaterial(material);
    mesh_.Append(m);
}

void Prop::Write(const std::filesystem::path& folder, const std::string& fileName) const
{
    WriteXFile(mesh_, materials_, folder / fileName);
    for (const auto& [name, picture] : textures_)
        WritePicture(picture, folder / name);
}
