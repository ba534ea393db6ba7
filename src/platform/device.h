#pragma once
// The 3D device the game draws through. It keeps the fixed-function rules the
// game was written against: row-vector left-handed transforms, one material,
// indexed lights, linear vertex fog, a single texture stage, alpha test and
// blending, counter-clockwise triangles culled by default. GlDevice draws for
// real; RecordingDevice only remembers, for tests.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/matrix.h"
#include "core/vector3.h"

namespace kollo2 {

// Packed 0xAARRGGBB colour, as vertices and render states carry it.
using PackedColor = uint32_t;

constexpr PackedColor MakeColor(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return ((a & 0xff) << 24) | ((r & 0xff) << 16) | ((g & 0xff) << 8) | (b & 0xff);
}

// Colour with float channels; lights may exceed 1.
struct ColorValue {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    bool operator==(const ColorValue&) const = default;
};

enum class RenderState {
    ZEnable,          // bool
    ZWriteEnable,     // bool
    ZFunc,            // CompareFunc
    AlphaBlendEnable, // bool
    SrcBlend,         // Blend
    DestBlend,        // Blend
    AlphaTestEnable,  // bool
    AlphaRef,         // 0..255
    AlphaFunc,        // CompareFunc
    Lighting,         // bool
    Ambient,          // PackedColor
    FogEnable,        // bool
    FogColor,         // PackedColor
    FogTableMode,     // FogMode
    FogVertexMode,    // FogMode
    RangeFogEnable,   // bool
    FogStart,         // float bits (FloatState)
    FogEnd,           // float bits (FloatState)
    ShadeMode,        // ShadeMode
    DitherEnable,     // bool
    CullMode,         // Cull
    NormalizeNormals, // bool
    ColorWriteEnable, // ColorWrite bits
    Count
};

enum class Blend : uint32_t {
    Zero = 1, One, SrcColor, InvSrcColor, SrcAlpha, InvSrcAlpha,
    DestAlpha, InvDestAlpha, DestColor, InvDestColor, SrcAlphaSat
};
enum class CompareFunc : uint32_t { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class Cull : uint32_t { None = 1, Clockwise, CounterClockwise };
enum class FogMode : uint32_t { None = 0, Exp, Exp2, Linear };
enum class ShadeMode : uint32_t { Flat = 1, Gouraud };
// Which channels a draw writes; none lays down depth alone.
enum ColorWrite : uint32_t { ColorWriteRed = 1, ColorWriteGreen = 2, ColorWriteBlue = 4, ColorWriteAlpha = 8,
                             ColorWriteAll = 15 };

// Float render states (fog start and end) travel as their bit pattern.
uint32_t FloatState(float value);
float StateFloat(uint32_t bits);

enum class TextureStageState {
    ColorOp, ColorArg1, ColorArg2,
    AlphaOp, AlphaArg1, AlphaArg2,
    MinFilter, MagFilter, MipFilter,
    AddressU, AddressV,
    Count
};

enum class TextureOp : uint32_t { Disable = 1, SelectArg1, SelectArg2, Modulate, Modulate2x, Modulate4x };
enum class TextureArg : uint32_t { Diffuse = 0, Current = 1, Texture = 2 };
enum class TextureFilter : uint32_t { None = 0, Point, Linear };
enum class TextureAddress : uint32_t { Wrap = 1, Mirror, Clamp };

enum class TransformType { World, View, Projection };

enum class LightType : uint32_t { Point = 1, Spot = 2, Directional = 3 };

struct Light {
    LightType type = LightType::Point;
    ColorValue diffuse, specular, ambient;
    Vector3 position;
    Vector3 direction;
    float range = 0.0f;
    float falloff = 0.0f;
    float attenuation0 = 0.0f, attenuation1 = 0.0f, attenuation2 = 0.0f;
    float theta = 0.0f, phi = 0.0f; // inner and outer spot cone angles
    bool operator==(const Light&) const = default;
};

struct Material {
    ColorValue diffuse, ambient, specular, emissive;
    float power = 0.0f;
    bool operator==(const Material&) const = default;
};

// Pre-transformed screen vertex: pixels, depth 0..1, 1/w.
struct ScreenVertex {
    float x, y, z, rhw;
    PackedColor color;
    float u, v;
};
// World vertex with its own colour.
struct WorldVertex {
    float x, y, z;
    PackedColor color;
    float u, v;
};
// Lit mesh vertex.
struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 28 && sizeof(WorldVertex) == 24 && sizeof(MeshVertex) == 32);

enum class VertexFormat { Screen, World, Mesh };
size_t VertexStride(VertexFormat format);

enum class PrimitiveType { TriangleList, TriangleStrip, TriangleFan };
uint32_t VerticesForPrimitives(PrimitiveType type, uint32_t primitiveCount);

// 256 entries a channel; entry i scales output level i (65535 is full).
struct GammaRamp {
    std::array<uint16_t, 256> red{}, green{}, blue{};
    bool operator==(const GammaRamp&) const = default;
};

// RGBA pixels, 8 bits a channel, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// Vertices kept in system memory and drawn with DrawPrimitive; the game fills
// them through Lock.
class VertexBuffer {
public:
    VertexBuffer(VertexFormat format, size_t vertexCount)
        : format_(format), bytes_(vertexCount * VertexStride(format)) {}
    VertexFormat Format() const { return format_; }
    size_t SizeInBytes() const { return bytes_.size(); }
    size_t VertexCount() const { return bytes_.size() / VertexStride(format_); }
    uint8_t* Lock() { return bytes_.data(); }
    const uint8_t* Data() const { return bytes_.data(); }
    void Unlock() {}

private:
    VertexFormat format_;
    std::vector<uint8_t> bytes_;
};

enum class DeviceStatus { Ok, Lost, NotReset };

enum ClearFlags : uint32_t { ClearTarget = 1, ClearZBuffer = 2 };

class Device {
public:
    virtual ~Device() = default;

    // Frame.
    virtual DeviceStatus TestCooperativeLevel() = 0;
    virtual void Clear(uint32_t flags, PackedColor color, float z) = 0;
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual void Present() = 0;
    virtual int BackBufferWidth() const = 0;
    virtual int BackBufferHeight() const = 0;

    // State.
    virtual void SetRenderState(RenderState state, uint32_t value) = 0;
    virtual uint32_t GetRenderState(RenderState state) const = 0;
    virtual void SetTextureStageState(int stage, TextureStageState state, uint32_t value) = 0;
    virtual void SetTransform(TransformType type, const Matrix4& matrix) = 0;
    virtual const Matrix4& GetTransform(TransformType type) const = 0;
    virtual void SetMaterial(const Material& material) = 0;
    virtual void SetLight(int index, const Light& light) = 0;
    virtual void LightEnable(int index, bool enable) = 0;
    virtual void SetTexture(int stage, const Texture* texture) = 0;
    virtual void SetGammaRamp(const GammaRamp& ramp) = 0;

    // Resources. mipLevels 0 asks for the whole chain. Returns null on failure.
    virtual std::unique_ptr<Texture> CreateTexture(const Image& image, int mipLevels) = 0;
    virtual std::unique_ptr<VertexBuffer> CreateVertexBuffer(VertexFormat format, size_t vertexCount);

    // Drawing from memory.
    virtual void DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, VertexFormat format,
                                 const void* vertices) = 0;
    virtual void DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t vertexCount, uint32_t primitiveCount,
                                        VertexFormat format, const void* vertices, const uint32_t* indices) = 0;
    // Drawing from a vertex buffer, starting at a vertex.
    void DrawPrimitive(const VertexBuffer& buffer, PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount);

    // Typed conveniences.
    void DrawPrimitiveUP(PrimitiveType t, uint32_t n, const ScreenVertex* v) { DrawPrimitiveUP(t, n, VertexFormat::Screen, v); }
    void DrawPrimitiveUP(PrimitiveType t, uint32_t n, const WorldVertex* v) { DrawPrimitiveUP(t, n, VertexFormat::World, v); }
    void DrawPrimitiveUP(PrimitiveType t, uint32_t n, const MeshVertex* v) { DrawPrimitiveUP(t, n, VertexFormat::Mesh, v); }

    // Convenience for the many boolean and enum states.
    template <typename E>
    void SetState(RenderState state, E value) { SetRenderState(state, static_cast<uint32_t>(value)); }
    template <typename E>
    void SetStage0(TextureStageState state, E value) { SetTextureStageState(0, state, static_cast<uint32_t>(value)); }
};

// The values a freshly created device starts with.
std::array<uint32_t, static_cast<size_t>(RenderState::Count)> DefaultRenderStates();
std::array<uint32_t, static_cast<size_t>(TextureStageState::Count)> DefaultStageStates();

} // namespace kollo2
