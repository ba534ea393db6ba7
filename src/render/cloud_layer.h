#pragma once
// The sky under the maze: one large quad of cloud texture below the floor,
// its texture repeated and drifting slowly with play time.
#include <array>
#include <string>
#include <vector>

#include "core/vector3.h"
#include "platform/device.h"
#include "render/plane_cover.h"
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

// The point (x, z) of the layer, opaque white, with the drifted texture
// coordinates (the texture runs along the layer's axes).
WorldVertex CloudVertex(const CloudLayer& layer, float x, float z);
// The four corners in strip order.
std::array<WorldVertex, 4> CloudQuad(const CloudLayer& layer);
// The layer without the hidden rectangle, as a triangle list: up to four
// rectangles around it, each with the texture where the whole quad has it.
std::vector<WorldVertex> CloudsAround(const CloudLayer& layer, const PlaneRect& hidden);
// Draws the quad unlit, without depth, its texture wrapped; always binds the
// layer's texture and records its name as the last bound. hidden: a rectangle
// of the layer that what is drawn next covers on screen, left out of the draw.
void DrawCloudLayer(const CloudLayer& layer, Device& device, const TextureCache& sprites,
                    std::string& lastTextureName, const PlaneRect* hidden = nullptr);

} // namespace kollo2
