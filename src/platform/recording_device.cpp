/*
 * A device that writes each call as a line of text into calls and keeps a copy of the render state
 * those calls set, for tests to inspect. Each draw is captured with its vertex bytes, its indices
 * and a copy of the state at that moment, so a test can check what was drawn under which settings.
 * Reset empties calls and draws and zeroes presents, but leaves state, gamma and status as they
 * were.
 */
#include "platform/recording_device.h"

#include <charconv>
#include <cstring>
#include <iterator>

namespace kollo2 {

namespace {
// Appends a space and then the decimal digits; 24 characters hold any long, sign included.
void AppendNumber(std::string& text, long n)
{
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
    text += ' ';
    text.append(digits, static_cast<size_t>(end - digits));
}

// Built with one allocation: a frame of play makes hundreds of these.
std::string Describe(const char* name, long a, long b = -1)
{
    std::string text;
    text.reserve(48);
    text += name;
    AppendNumber(text, a);
    // A second argument of -1 means there is no second number, and any other negative value is
    // dropped as well, so Describe("X", 3, -5) gives "X 3".
    if (b >= 0)
        AppendNumber(text, b);
    return text;
}
} // namespace

void RecordingDevice::Reset()
{
    calls.clear();
    draws.clear();
    presents = 0;
}

DeviceStatus RecordingDevice::TestCooperativeLevel()
{
    calls.push_back("TestCooperativeLevel");
    return status;
}

void RecordingDevice::Clear(uint32_t flags, PackedColor color, float)
{
    // The depth argument is not recorded.
    calls.push_back(Describe("Clear", flags, color));
}

void RecordingDevice::BeginScene() { calls.push_back("BeginScene"); }
void RecordingDevice::EndScene() { calls.push_back("EndScene"); }

void RecordingDevice::Present()
{
    calls.push_back("Present");
    ++presents;
}

void RecordingDevice::SetRenderState(RenderState s, uint32_t value)
{
    calls.push_back(Describe("SetRenderState", static_cast<long>(s), value));
    state.renderStates[static_cast<size_t>(s)] = value;
}

void RecordingDevice::SetTextureStageState(int stage, TextureStageState s, uint32_t value)
{
    // Only stage 0 is kept in state, and the stage number does not appear in the line.
    calls.push_back(Describe("SetTextureStageState", static_cast<long>(s), value));
    if (stage == 0)
        state.stage0[static_cast<size_t>(s)] = value;
}

void RecordingDevice::SetTransform(TransformType type, const Matrix4& matrix)
{
    calls.push_back(Describe("SetTransform", static_cast<long>(type)));
    switch (type) {
    case TransformType::World: state.world = matrix; break;
    case TransformType::View: state.view = matrix; break;
    case TransformType::Projection: state.projection = matrix; break;
    }
}

// Any value other than World or View returns the projection matrix.
const Matrix4& RecordingDevice::GetTransform(TransformType type) const
{
    switch (type) {
    case TransformType::World: return state.world;
    case TransformType::View: return state.view;
    case TransformType::Projection: break;
    }
    return state.projection;
}

void RecordingDevice::SetMaterial(const Material& material)
{
    calls.push_back("SetMaterial");
    state.material = material;
}

void RecordingDevice::SetLight(int index, const Light& light)
{
    calls.push_back(Describe("SetLight", index));
    // A negative index is still recorded in calls but changes no light slot.
    if (index < 0)
        return;
    LightSlot& slot = state.LightAt(index);
    slot.light = light;
    slot.set = true;
}

void RecordingDevice::LightEnable(int index, bool enable)
{
    calls.push_back(Describe("LightEnable", index, enable ? 1 : 0));
    if (index >= 0)
        state.LightAt(index).enabled = enable;
}

void RecordingDevice::SetTexture(int stage, const Texture* texture)
{
    calls.push_back(Describe("SetTexture", stage));
    if (stage == 0)
        state.texture = texture;
}

void RecordingDevice::SetGammaRamp(const GammaRamp& ramp)
{
    calls.push_back("SetGammaRamp");
    gamma = ramp;
}

std::unique_ptr<Texture> RecordingDevice::CreateTexture(const Image& image, int mipLevels)
{
    calls.push_back(Describe("CreateTexture", image.width, image.height));
    // failTextures lets a test make creation fail. The call is recorded either way, and an empty
    // image also gives null.
    if (failTextures || image.width <= 0 || image.height <= 0)
        return nullptr;
    return std::make_unique<RecordingTexture>(image.width, image.height, mipLevels);
}

void RecordingDevice::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, VertexFormat format,
                                      const void* vertices)
{
    calls.push_back(Describe("DrawPrimitive", static_cast<long>(type), primitiveCount));
    // The draw keeps its own copy of state as it is now, so later Set calls do not change what it
    // recorded.
    RecordedDraw draw{type, format, primitiveCount, {}, {}, state};
    // The number of vertex bytes follows from the primitive count: VerticesForPrimitives times the
    // stride of the format.
    size_t bytes = VerticesForPrimitives(type, primitiveCount) * VertexStride(format);
    draw.vertexBytes.resize(bytes);
    // Skipping memcpy for zero bytes means a draw with no vertices never reads the vertex pointer.
    if (bytes > 0)
        std::memcpy(draw.vertexBytes.data(), vertices, bytes);
    draws.push_back(std::move(draw));
}

void RecordingDevice::DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t vertexCount, uint32_t primitiveCount,
                                             VertexFormat format, const void* vertices, const uint32_t* indices)
{
    calls.push_back(Describe("DrawIndexedPrimitive", static_cast<long>(type), primitiveCount));
    RecordedDraw draw{type, format, primitiveCount, {}, {}, state};
    // An indexed draw copies vertexCount vertices, because its indices may refer to any of them.
    size_t bytes = vertexCount * VertexStride(format);
    draw.vertexBytes.resize(bytes);
    if (bytes > 0)
        std::memcpy(draw.vertexBytes.data(), vertices, bytes);
    // Copies as many indices as VerticesForPrimitives gives for the type and the primitive count.
    draw.indices.assign(indices, indices + VerticesForPrimitives(type, primitiveCount));
    draws.push_back(std::move(draw));
}

} // namespace kollo2
