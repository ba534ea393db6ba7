#include "render/cloud_layer.h"

namespace kollo2 {

namespace {
float WrapOffset(float offset)
{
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

std::array<WorldVertex, 4> CloudQuad(const CloudLayer& layer)
{
    const float h = layer.halfExtent, y = layer.height, r = layer.textureRepeat;
    const float cx = layer.centre.x, cz = layer.centre.z;
    const float ou = layer.offsetU, ov = layer.offsetV;
    const PackedColor white = 0xffffffffu;
    return {WorldVertex{cx + h, y, cz + h, white, (ou + 0.5f) * r, (1.0f - ov) * r},
            WorldVertex{cx + h, y, cz - h, white, (ou + 0.5f) * r, (0.5f - ov) * r},
            WorldVertex{cx - h, y, cz + h, white, ou * r, (1.0f - ov) * r},
            WorldVertex{cx - h, y, cz - h, white, ou * r, (0.5f - ov) * r}};
}

void DrawCloudLayer(const CloudLayer& layer, Device& device, const TextureCache& sprites,
                    std::string& lastTextureName)
{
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
    const std::array<WorldVertex, 4> quad = CloudQuad(layer);
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
}

} // namespace kollo2
