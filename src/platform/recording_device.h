/*
 * Test double for the rendering Device. Each RecordedDraw keeps one draw: its primitive type,
 * vertex format, primitive count, its own vertex and index buffers and a DeviceState.
 * RecordingDevice gathers these in draws and keeps calls, state, gamma and presents as public
 * members a test can read. A test sets status and failTextures to decide what TestCooperativeLevel
 * and CreateTexture give back.
 */
#pragma once
// A device that draws nothing: it keeps the current state exactly as a real
// device would and records every call and every draw, so tests can check what
// the game asked for.
#include <string>
#include <vector>

#include "platform/device_state.h"

namespace kollo2 {

struct RecordedDraw {
    PrimitiveType type;
    VertexFormat format;
    uint32_t primitiveCount;
    // The vertices in format's layout. VertexCount divides the size by the stride, so 72 bytes at
    // a stride of 24 give 3 vertices.
    std::vector<uint8_t> vertexBytes;
    std::vector<uint32_t> indices; // empty for non-indexed draws
    // Held by value in each draw, so later changes to the device's own state cannot alter it.
    DeviceState state;

    size_t VertexCount() const { return vertexBytes.size() / VertexStride(format); }
    // V must have the same layout as format, and i must be below VertexCount(). The bytes are read
    // in place, not copied.
    template <typename V>
    const V& Vertex(size_t i) const { return reinterpret_cast<const V*>(vertexBytes.data())[i]; }
};

// Keeps only the sizes it was created with, and no pixels.
class RecordingTexture : public Texture {
public:
    RecordingTexture(int width, int height, int mipLevels) : width_(width), height_(height), mipLevels_(mipLevels) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int MipLevels() const { return mipLevels_; }

private:
    int width_, height_, mipLevels_;
};

class RecordingDevice : public Device {
public:
    // The defaults set the size that BackBufferWidth and BackBufferHeight answer.
    RecordingDevice(int width = 800, int height = 600) : width_(width), height_(height) {}

    // What the next TestCooperativeLevel answers.
    DeviceStatus status = DeviceStatus::Ok;
    // When set, CreateTexture fails.
    bool failTextures = false;

    std::vector<std::string> calls;
    std::vector<RecordedDraw> draws;
    DeviceState state;
    GammaRamp gamma;
    int presents = 0;

    void Reset();

    DeviceStatus TestCooperativeLevel() override;
    void Clear(uint32_t flags, PackedColor color, float z) override;
    void BeginScene() override;
    void EndScene() override;
    void Present() override;
    int BackBufferWidth() const override { return width_; }
    int BackBufferHeight() const override { return height_; }

    void SetRenderState(RenderState s, uint32_t value) override;
    // Answers from the public state member, the same one a test inspects.
    uint32_t GetRenderState(RenderState s) const override { return state.Get(s); }
    void SetTextureStageState(int stage, TextureStageState s, uint32_t value) override;
    void SetTransform(TransformType type, const Matrix4& matrix) override;
    const Matrix4& GetTransform(TransformType type) const override;
    void SetMaterial(const Material& material) override;
    void SetLight(int index, const Light& light) override;
    void LightEnable(int index, bool enable) override;
    void SetTexture(int stage, const Texture* texture) override;
    void SetGammaRamp(const GammaRamp& ramp) override;

    std::unique_ptr<Texture> CreateTexture(const Image& image, int mipLevels) override;

    void DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, VertexFormat format,
                         const void* vertices) override;
    void DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t vertexCount, uint32_t primitiveCount,
                                VertexFormat format, const void* vertices, const uint32_t* indices) override;
    using Device::DrawPrimitiveUP;

private:
    int width_, height_;
};

} // namespace kollo2
