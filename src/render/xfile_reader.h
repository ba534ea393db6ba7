#pragma once
// Our reader for DirectX X files (text, binary with 32- or 64-bit floats, and
// both compressed forms). It gathers every mesh of the file into one, with the
// frame transforms applied, and returns what drawing needs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vector3.h"
#include "platform/device.h"

namespace kollo2 {

struct XMaterialRecord {
    ColorValue diffuse{1.0f, 1.0f, 1.0f, 1.0f};
    float power = 0.0f;
    ColorValue specular;
    ColorValue emissive;
    std::string textureFile; // empty when the material names none
};

struct XFileData {
    std::vector<Vector3> positions;
    std::vector<std::array<float, 2>> texCoords; // one pair per position, 0 when the file gives none
    std::vector<uint32_t> triangles;             // three positions each; polygons are fanned
    std::vector<uint32_t> triangleMaterials;     // one material index per triangle
    std::vector<XMaterialRecord> materials;
    uint32_t meshCount = 0;
    uint32_t faceCount = 0; // faces as the file declares them, before fanning
};

bool ReadXFile(const std::string& path, XFileData& data, std::string& error);
bool ReadXFileBytes(const uint8_t* bytes, size_t size, XFileData& data, std::string& error);

} // namespace kollo2
