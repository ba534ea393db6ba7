#pragma once
// DirectX X files in text form: one mesh with normals, texture coordinates and
// a material list naming one texture file per material.
#include <filesystem>
#include <string>
#include <vector>

#include "kit/mesh.h"

struct XMaterial {
    float red = 1, green = 1, blue = 1;
    std::string texture; // file name beside the X file, or empty for none
};

// The mesh is given y-up as it should stand in the game; the file stores it
// z-up with the triangle order the game's loader turns back (it exchanges y and
// z and the first two corners of every triangle).
std::string XFileText(const Mesh& mesh, const std::vector<XMaterial>& materials, const std::string& meshName);
void WriteXFile(const Mesh& mesh, const std::vector<XMaterial>& materials, const std::filesystem::path& file);
