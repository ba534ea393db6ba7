/*
 * Keeps a drifting cloud quad. InitCloudLayer stores the layer and registers its texture, and
 * UpdateCloudLayer advances the two texture offsets each tick. DrawCloudLayer sets the device
 * states and draws either the whole quad or, given a hidden rectangle, the parts around it. Both
 * paths build vertices through CloudVertex, so texture coordinates agree wherever a point lies.
 */
#include "render/cloud_layer.h"

#include <algorithm>

namespace kollo2 {

namespace {
float WrapOffset(float offset)
{
    // An offset that passes an end jumps to the other end, dropping the overshoot. At 0.01 per
    // second from 0, that happens after about 100 seconds.
    if (offset > 1.0f)
        return 0.0f;
    if (offset < 0.0f)
        return 1.0f;
    return offset;
}
} // namespace

void InitCloudLayer(CloudLayer& layer, Device& device, TextureCache& sprites, const std::string& textureName,
                    const Vector3& centre, float halfExtent, float height, float textureRepeat, float speedU,
                    float speedV)
{
    layer.textureName = textureName;
    layer.centre = centre;
    layer.halfExtent = halfExtent;
    layer.height = height;
    layer.textureRepeat = textureRepeat;
    layer.speedU = speedU;
    layer.speedV = speedV;
    layer.offsetU = layer.offsetV = 0.0f;
    RegisterTexture(device, sprites, textureName);
}

void UpdateCloudLayer(CloudLayer& layer, float dt)
{
    layer.offsetU = WrapOffset(layer.offsetU + dt * layer.speedU);
    layer.offsetV = WrapOffset(layer.offsetV + dt * layer.speedV);
}

WorldVertex CloudVertex(const CloudLayer& layer, float x, float z)
{
    // Across the whole quad u runs over half a repeat from the drift's
    // offset, v over the upper half.
    const float h = layer.halfExtent, r = layer.textureRepeat;
    // across and down run 0..1 over the quad. For example, with repeat 3.5 and offset 0, the far x
    // edge gets u = 0.5 * 3.5 = 1.75.
    const float across = (x - (layer.centre.x - h)) / (2.0f * h);
    const float down = (z - (layer.centre.z - h)) / (2.0f * h);
    // u adds its offset while v subtracts its own, so the two drifts move in opposite senses.
    return {x, layer.height, z, 0xffffffffu, (layer.offsetU + 0.5f * across) * r,
            (0.5f + 0.5f * down - layer.offsetV) * r};
}

std::array<WorldVertex, 4> CloudQuad(const CloudLayer& layer)
{
    const float h = layer.halfExtent, cx = layer.centre.x, cz = layer.centre.z;
    // The corners are (+x, +z), (+x, -z), (-x, +z), (-x, -z), matching the strip drawn by
    // DrawCloudLayer.
    return {CloudVertex(layer, cx + h, cz + h), CloudVertex(layer, cx + h, cz - h), CloudVertex(layer, cx - h, cz + h),
            CloudVertex(layer, cx - h, cz - h)};
}

std::vector<WorldVertex> CloudsAround(const CloudLayer& layer, const PlaneRect& hidden)
{
    const float h = layer.halfExtent;
    const PlaneRect quad{layer.centre.x - h, layer.centre.z - h, layer.centre.x + h, layer.centre.z + h};
    // The hidden part within the quad; none at all leaves the quad whole.
    const PlaneRect hole{std::clamp(hidden.x0, quad.x0, quad.x1), std::clamp(hidden.z0, quad.z0, quad.z1),
                         std::clamp(hidden.x1, quad.x0, quad.x1), std::clamp(hidden.z1, quad.z0, quad.z1)};
    std::vector<WorldVertex> triangles;
    auto add = [&](float x0, float z0, float x1, float z1) {
        // Empty rectangles are skipped, so a hole touching an edge adds fewer than four.
        if (x1 <= x0 || z1 <= z0)
            return;
        const WorldVertex a = CloudVertex(layer, x0, z0), b = CloudVertex(layer, x1, z0),
                          c = CloudVertex(layer, x1, z1), d = CloudVertex(layer, x0, z1);
        // The winding of the whole quad's strip, so culling treats both alike.
        triangles.insert(triangles.end(), {a, c, b, a, d, c});
    };
    if (hole.x1 <= hole.x0 || hole.z1 <= hole.z0) {
        add(quad.x0, quad.z0, quad.x1, quad.z1);
        return triangles;
    }
    // The bands before and after the hole span the full width, and the side pieces span only the
    // hole's depth, so no pieces overlap.
    add(quad.x0, quad.z0, quad.x1, hole.z0);   // the full width before the hole
    add(quad.x0, hole.z1, quad.x1, quad.z1);   // and after it
    add(quad.x0, hole.z0, hole.x0, hole.z1);   // beside it on either side
    add(hole.x1, hole.z0, quad.x1, hole.z1);
    return triangles;
}

void DrawCloudLayer(const CloudLayer& layer, Device& device, const TextureCache& sprites,
                    std::string& lastTextureName, const PlaneRect* hidden)
{
    // Wrap addressing lets the coordinates run past 1 for the repeats. With no depth test or depth
    // writes, the layer never occludes later draws through depth.
    device.SetStage0(TextureStageState::AddressU, TextureAddress::Wrap);
    device.SetStage0(TextureStageState::AddressV, TextureAddress::Wrap);
    device.SetState(RenderState::ZWriteEnable, false);
    device.SetState(RenderState::ZEnable, false);
    device.SetState(RenderState::Lighting, false);
    device.SetState(RenderState::FogEnable, false);
    device.SetStage0(TextureStageState::MipFilter, TextureFilter::Point);
    device.SetStage0(TextureStageState::MinFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::MagFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
    device.SetStage0(TextureStageState::AlphaArg1, TextureArg::Texture);
    device.SetStage0(TextureStageState::ColorOp, TextureOp::SelectArg1);
    device.SetStage0(TextureStageState::AlphaOp, TextureOp::SelectArg1);
    device.SetTexture(0, TextureFor(sprites, layer.textureName));
    lastTextureName = layer.textureName;
    // The hidden path draws a triangle list of three vertices per triangle. A hole covering the
    // whole quad draws nothing.
    if (hidden) {
        const std::vector<WorldVertex> around = CloudsAround(layer, *hidden);
        if (!around.empty())
            device.DrawPrimitiveUP(PrimitiveType::TriangleList, static_cast<uint32_t>(around.size() / 3),
                                   around.data());
        return;
    }
    const std::array<WorldVertex, 4> quad = CloudQuad(layer);
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
}

} // namespace kollo2
