#pragma once
// One catalogue entry per block section of a level block file or of
// "cfg/ablocks.txt". Every kind shares these fields; each kind's description
// reads only its own keys, and the rest stay empty or zero.
#include <memory>
#include <string>

#include "actors/description_file.h"
#include "core/vector3.h"

namespace kollo2 {

struct BlockDescription {
    int kind = 0;
    std::string model;
    std::string model2;
    Vector3 scale;
    Vector3 offset;
    Vector4 rotation; // axis x, y, z and angle in radians, applied once at creation
    std::string textureName;
    std::string textureExt;
    int textureCount = 0;
    int kindType = 0;
    float maxTime = 0.0f;
    int breakable = 0;

    virtual ~BlockDescription() = default;
    // Reads this kind's keys from the section ("Block4" reads "Block4.Xmodel"...).
    virtual void Load(DescriptionFile& reader, const std::string& sectionName);
};

// The description class of a block kind 0..8. Any other kind gets the plain
// base, which reads no keys: the section still takes its place in the list.
std::unique_ptr<BlockDescription> MakeBlockDescription(int kind);

} // namespace kollo2
