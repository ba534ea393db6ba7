#pragma once
// A textured quad in the world that plays a numbered sequence of images,
// changes colour and size over time, glides with its motion frame and dies
// after its repeats or when it has faded out: explosions, smoke, sparks,
// flares, ground marks and the blob shadows.
#include <array>
#include <string>
#include <vector>

#include "core/motion_frame.h"
#include "core/countdown.h"
#include "platform/device.h"
#include "render/texture_cache.h"

namespace kollo2 {

struct SpriteParams {
    Vector3 position;
    float halfWidth = 0.0f, halfHeight = 0.0f;
    std::string baseName;
    std::string extension;
    Blend sourceBlend = Blend::SrcAlpha;
    Blend destinationBlend = Blend::One;
    TextureOp alphaOp = TextureOp::SelectArg1;
    TextureOp colorOp = TextureOp::SelectArg1;
    std::array<float, 4> color{255.0f, 255.0f, 255.0f, 255.0f};     // red, green, blue, alpha
    std::array<float, 4> colorRate{};                                // per second
    int frameCount = 1;
    float frameDuration = 1.0f;
    int repeats = 1; // Countdown::Endless or more never runs out
    Vector3 direction;
    float speed = 0.0f;
    float friction = 0.0f;
    bool depth = false;
};

struct SpriteEffect {
    bool active = true;
    bool depth = false;
    bool depthTestOnly = false; // with depth: tested against the depth buffer, never written to it
    std::array<float, 4> color{};
    std::array<float, 4> colorRate{};
    Blend sourceBlend = Blend::One;
    Blend destinationBlend = Blend::One;
    TextureOp alphaOp = TextureOp::SelectArg1;
    TextureOp colorOp = TextureOp::SelectArg1;
    MotionFrame motion;
    float halfWidth = 0.0f, halfHeight = 0.0f;
    float halfWidthRate = 0.0f, halfHeightRate = 0.0f;
    std::vector<std::string> frameNames;
    std::vector<int> frameSlots;
    int frameCount = 0;
    int currentFrame = 0;
    float frameDuration = 0.0f;
    float frameTimer = 0.0f;
    int repeatsLeft = 0;
    bool alive = true;
    bool visible = true;
};

// "base.ext" for one frame, "base0.ext" .. "base<n-1>.ext" for more.
std::vector<std::string> SpriteFrameNames(const std::string& base, const std::string& extension, int frameCount);

// Registers the frames in the sprite texture cache (preloaded ones load nothing).
SpriteEffect CreateSprite(Device& device, TextureCache& sprites, const SpriteParams& params);

void UpdateSprite(SpriteEffect& sprite, float dt);
void SetSizeRates(SpriteEffect& sprite, float halfWidthRate, float halfHeightRate);

// The quad turned towards the camera position. The caller has chosen the
// world vertex format.
void DrawSpriteFacing(const SpriteEffect& sprite, const MotionFrame& camera, Device& device,
                      const TextureCache& sprites, std::string& lastTextureName);
// The quad spanned by the sprite's own axes (blob shadows, ground marks).
void DrawSpriteOriented(const SpriteEffect& sprite, Device& device, const TextureCache& sprites,
                        std::string& lastTextureName);

// The four corners in strip order with their texture coordinates, U and V
// being the two axes that span the quad.
std::array<WorldVertex, 4> SpriteQuad(const SpriteEffect& sprite, const Vector3& u, const Vector3& v);

} // namespace kollo2
