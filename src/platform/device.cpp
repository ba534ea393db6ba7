/*
 * Backend-free device helpers: float state bit casts, vertex sizes and counts, the buffer draw
 * that bounds-checks and forwards to DrawPrimitiveUP, and the default state tables. Those tables
 * are arrays indexed by the state enum's value.
 */
#include "platform/device.h"

#include <cstring>

namespace kollo2 {

// memcpy moves the bits without breaking aliasing rules; 1.0f becomes 0x3F800000.
uint32_t FloatState(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float StateFloat(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

size_t VertexStride(VertexFormat format)
{
    switch (format) {
    case VertexFormat::Screen: return sizeof(ScreenVertex);
    case VertexFormat::World: return sizeof(WorldVertex);
    case VertexFormat::Mesh: return sizeof(MeshVertex);
    }
    return 0;
}

// A list takes three vertices a triangle; strips and fans share edges, so n triangles take n + 2:
// 4 triangles need 12 in a list, 6 in a strip or fan.
uint32_t VerticesForPrimitives(PrimitiveType type, uint32_t primitiveCount)
{
    if (primitiveCount == 0)
        return 0;
    return type == PrimitiveType::TriangleList ? primitiveCount * 3 : primitiveCount + 2;
}

std::unique_ptr<VertexBuffer> Device::CreateVertexBuffer(VertexFormat format, size_t vertexCount)
{
    return std::make_unique<VertexBuffer>(format, vertexCount);
}

void Device::DrawPrimitive(const VertexBuffer& buffer, PrimitiveType type, uint32_t startVertex,
                           uint32_t primitiveCount)
{
    // The sum is taken in size_t so startVertex cannot wrap it; with 10 vertices and start 5, 2
    // strip triangles need 9 and draw, 3 list triangles need 14 and draw nothing.
    size_t needed = static_cast<size_t>(startVertex) + VerticesForPrimitives(type, primitiveCount);
    if (needed > buffer.VertexCount())
        return; // never read past the buffer
    // Data() counts bytes, so the start vertex is scaled by the stride: vertex 5 of a Mesh buffer
    // begins 160 bytes in.
    DrawPrimitiveUP(type, primitiveCount, buffer.Format(),
                    buffer.Data() + startVertex * VertexStride(buffer.Format()));
}

std::array<uint32_t, static_cast<size_t>(RenderState::Count)> DefaultRenderStates()
{
    // Value-initialised, so any state not set below is 0; fog start and end are stored as float
    // bits through FloatState and read back with StateFloat.
    std::array<uint32_t, static_cast<size_t>(RenderState::Count)> s{};
    auto set = [&s](RenderState state, uint32_t value) { s[static_cast<size_t>(state)] = value; };
    set(RenderState::ZEnable, 1);
    set(RenderState::ZWriteEnable, 1);
    set(RenderState::ZFunc, static_cast<uint32_t>(CompareFunc::LessEqual));
    set(RenderState::AlphaBlendEnable, 0);
    set(RenderState::SrcBlend, static_cast<uint32_t>(Blend::One));
    set(RenderState::DestBlend, static_cast<uint32_t>(Blend::Zero));
    set(RenderState::AlphaTestEnable, 0);
    set(RenderState::AlphaRef, 0);
    set(RenderState::AlphaFunc, static_cast<uint32_t>(CompareFunc::Always));
    set(RenderState::Lighting, 1);
    set(RenderState::Ambient, 0);
    set(RenderState::FogEnable, 0);
    set(RenderState::FogColor, 0);
    set(RenderState::FogTableMode, static_cast<uint32_t>(FogMode::None));
    set(RenderState::FogVertexMode, static_cast<uint32_t>(FogMode::None));
    set(RenderState::RangeFogEnable, 0);
    set(RenderState::FogStart, FloatState(0.0f));
    set(RenderState::FogEnd, FloatState(1.0f));
    set(RenderState::ShadeMode, static_cast<uint32_t>(ShadeMode::Gouraud));
    set(RenderState::DitherEnable, 0);
    set(RenderState::CullMode, static_cast<uint32_t>(Cull::CounterClockwise));
    set(RenderState::NormalizeNormals, 0);
    set(RenderState::ColorWriteEnable, ColorWriteAll);
    return s;
}

std::array<uint32_t, static_cast<size_t>(TextureStageState::Count)> DefaultStageStates()
{
    // The one stage multiplies the texture colour by the incoming colour, takes alpha from the
    // texture alone, point-filters without mipmaps and wraps coordinates.
    std::array<uint32_t, static_cast<size_t>(TextureStageState::Count)> s{};
    auto set = [&s](TextureStageState state, uint32_t value) { s[static_cast<size_t>(state)] = value; };
    set(TextureStageState::ColorOp, static_cast<uint32_t>(TextureOp::Modulate));
    set(TextureStageState::ColorArg1, static_cast<uint32_t>(TextureArg::Texture));
    set(TextureStageState::ColorArg2, static_cast<uint32_t>(TextureArg::Current));
    set(TextureStageState::AlphaOp, static_cast<uint32_t>(TextureOp::SelectArg1));
    set(TextureStageState::AlphaArg1, static_cast<uint32_t>(TextureArg::Texture));
    set(TextureStageState::AlphaArg2, static_cast<uint32_t>(TextureArg::Current));
    set(TextureStageState::MinFilter, static_cast<uint32_t>(TextureFilter::Point));
    set(TextureStageState::MagFilter, static_cast<uint32_t>(TextureFilter::Point));
    set(TextureStageState::MipFilter, static_cast<uint32_t>(TextureFilter::None));
    set(TextureStageState::AddressU, static_cast<uint32_t>(TextureAddress::Wrap));
    set(TextureStageState::AddressV, static_cast<uint32_t>(TextureAddress::Wrap));
    return s;
}

} // namespace kollo2
