#pragma once
// An animated, drawable instance of a cached studio model: it picks sequences
// by name, advances the frame with time, poses the skeleton from the
// compressed animation (blends, bone controllers, the mouth), lights it with a
// fixed light and draws it through a vertex buffer of its own. The hero and
// flyers derive from it; monsters and gun blocks hold one.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/motion_frame.h"
#include "core/countdown.h"
#include "core/vector3.h"
#include "platform/device.h"
#include "render/model_cache.h"

namespace kollo2 {

class TextureCache;
struct TextureCaches;

class AnimatedModel {
public:
    static constexpr float MaxFrameStep = 0.1f; // seconds: a stall does not skip half an animation
    static constexpr int MinimumBufferVertices = 3000;

    AnimatedModel() = default;
    virtual ~AnimatedModel() = default;
    AnimatedModel(const AnimatedModel&) = delete;
    AnimatedModel& operator=(const AnimatedModel&) = delete;

    Vector3 origin;
    int sequence = 0;
    float frame = 0.0f;
    int body = 0;
    int skin = 0;
    std::array<uint8_t, 4> controllers{};
    std::array<uint8_t, 2> blending{};
    uint8_t mouth = 0;
    const ModelFile* model = nullptr; // owned by the ModelCache
    std::array<float, studio::MaxControllers> adjustments{};
    std::string modelName;
    MotionFrame motion;
    std::string sequenceName;
    std::string stateLabel; // the character code's own
    bool wrapped = false;
    float previousFrame = 0.0f;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::array<Vector3, studio::MaxAttachments> attachments{};
    bool visible = false;
    std::array<Countdown, 10> countdowns{};
    std::unique_ptr<VertexBuffer> vertexBuffer;

    // Loads the model through the cache and places it.
    void Initialise(Device& device, ModelCache& cache, TextureCache& modelTextures, const std::string& name, float x,
                    float y, float z);
    // The same with a model already in hand.
    void Initialise(Device& device, const ModelFile& file, float x, float y, float z);

    void SelectSequence(const std::string& name);
    void AdvanceFrame(float dt);
    void UpdateModel(float dt);
    float SetController(int number, float value);
    float SetMouth(float value);
    float SetBlending(int number, float value);
    int SetSkin(int newSkin);
    void DrawModel(Device& device, TextureCaches& textures);

    // The main and texture images of the model.
    ModelImage Main() const { return model->images.main; }
    ModelImage Textures() const { return model->images.texture; }
};

} // namespace kollo2
