#pragma once
// The sky under the maze: one large quad of cloud texture below the floor,
// its texture repeated and drifting slowly with play time.
#include <array>
#include <string>

#include "core/vector3.h"
#include "platform/device.h"
#include "render/texture_cache.h"

namespace kollo2 {

struct CloudLayer {
    float halfExtent = 3000.0f;
    float height = -300.0f; // the y of the layer; the maze lies at 0 and above
    float textureRepeat = 3.5f;
    std::string textureName = "cloud4.jpg";
    float offsetU = 0.0f, offsetV = 0.0f; // 0..1
    float speedU = 0.01f, speedV = 0.02f; // per second
    Vector3 centre{1050.0f, 0.0f, 1050.0f}; // the middle of the 30 x 30 grid
};

// Stores the fields, starts the drift from 0 and registers the texture in the
// sprite texture cache.
void InitCloudLayer(CloudLayer& layer, Device& device, TextureCache& sprites, const std::string& textureName,
                    const Vector3& centre, float halfExtent, float height, float textureRepeat, float speedU,
                    float speedV);
// Offsets past 1 start again at 0, below 0 at 1.
void UpdateCloudLayer(CloudLayer& layer, float dt);

// The four corners in strip order, opaque white, with the drifted texture
// coordinates.
std::array<WorldVertex, 4> CloudQuad(const CloudLayer& layer);
// Draws the quad unlit, without depth, its texture wrapped; always binds the
// layer's texture and records its name as the last bound.
void DrawCloudLayer(const CloudLayer& layer, Device& device, const TextureCache& sprites,
                    std::string& lastTextureName);

} // namespace kollo2
