#pragma once
// Static 3D objects built on an X file: blocks, bonuses, bombs, fuel
// containers and HUD icons derive from XMesh and add their own fields.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/motion_frame.h"
#include "core/countdown.h"
#include "core/matrix.h"
#include "platform/device.h"
#include "render/mesh_geometry.h"

namespace kollo2 {

// One loaded X file, shared by its mesh-cache entry and every object drawn
// with it.
struct LoadedMesh {
    std::string name;
    MeshGeometry geometry;                          // the drawable mesh
    std::vector<Material> materials;                // one per subset, ambient = diffuse
    std::vector<std::shared_ptr<const Texture>> textures; // one per subset, null when none or failed
    std::vector<std::string> textureFiles;          // the subsets' texture file names as the file gives them

    size_t MaterialCount() const { return materials.size(); }
};

struct XMesh {
    virtual ~XMesh() = default;

    std::shared_ptr<const LoadedMesh> mesh;
    std::string name;
    MotionFrame motion;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    bool visible = true;
    Vector3 baseScale{1.0f, 1.0f, 1.0f};
    std::array<Countdown, 10> countdowns{};
};

// Scale, then turn to the motion frame's axes, then move to its position.
Matrix4 MeshWorldMatrix(const XMesh& object);

// Draws every subset with its texture and the game's one mesh material;
// lastTextureName records each subset's texture file name.
void DrawMesh(Device& device, const XMesh& object, std::string& lastTextureName);

} // namespace kollo2
