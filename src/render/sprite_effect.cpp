/*
 * CreateSprite turns a parameter set into a SpriteEffect. It registers each frame image in the
 * sprite texture cache and stores the slot found for each name. UpdateSprite advances size,
 * position, colour and frame once per tick, and clears alive when the sprite has faded or used up
 * its repeats. Both draw functions set device states, bind the current frame's texture and draw
 * SpriteQuad as a strip. The caller keeps lastTextureName across a run of draws so that equal
 * images are not bound again.
 */
#include "render/sprite_effect.h"

#include <algorithm>

#include "render/screen_color.h"

namespace kollo2 {

namespace {
// Floor for the half sizes, so a negative size rate cannot collapse or flip the quad.
constexpr float kSmallestHalfSize = 0.01f;

void SetCommonStates(const SpriteEffect& sprite, Device& device)
{
    // Depth is written only when depth is on and the sprite is not test-only.
    device.SetState(RenderState::ZWriteEnable, sprite.depth && !sprite.depthTestOnly);
    device.SetState(RenderState::ZEnable, sprite.depth);
    device.SetState(RenderState::Lighting, false);
    device.SetState(RenderState::AlphaBlendEnable, true);
    device.SetState(RenderState::SrcBlend, sprite.sourceBlend);
    device.SetState(RenderState::DestBlend, sprite.destinationBlend);
    device.SetStage0(TextureStageState::MipFilter, TextureFilter::Point);
    device.SetStage0(TextureStageState::MinFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::MagFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
    device.SetStage0(TextureStageState::AlphaArg1, TextureArg::Texture);
}

// Consecutive sprites of the same image keep the bound texture.
void BindAndDraw(const SpriteEffect& sprite, const Vector3& u, const Vector3& v, Device& device,
                 const TextureCache& sprites, std::string& lastTextureName)
{
    // A frame outside the name list binds nothing and leaves whatever texture is already bound.
    // The quad is still drawn. frameSlots is indexed alongside frameNames, and CreateSprite builds
    // both to the same length.
    if (sprite.currentFrame >= 0 && sprite.currentFrame < static_cast<int>(sprite.frameNames.size())) {
        const std::string& name = sprite.frameNames[sprite.currentFrame];
        // The check compares names, not slots. If other code binds texture 0 between sprite draws,
        // the caller has to clear lastTextureName, or the old image stays bound.
        if (name != lastTextureName) {
            device.SetTexture(0, sprites.Slot(sprite.frameSlots[sprite.currentFrame]));
            lastTextureName = name;
        }
    }
    const std::array<WorldVertex, 4> quad = SpriteQuad(sprite, u, v);
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
}
} // namespace

std::vector<std::string> SpriteFrameNames(const std::string& base, const std::string& extension, int frameCount)
{
    // One frame gets no number. For example, base "boom", extension "png" and 3 frames give
    // boom0.png, boom1.png and boom2.png. A count of 0 or less gives an empty list.
    if (frameCount == 1)
        return {base + "." + extension};
    std::vector<std::string> names;
    for (int i = 0; i < frameCount; ++i)
        names.push_back(base + std::to_string(i) + "." + extension);
    return names;
}

SpriteEffect CreateSprite(Device& device, TextureCache& sprites, const SpriteParams& p)
{
    SpriteEffect sprite;
    sprite.depth = p.depth;
    // A frame beyond the cache's slots could never be drawn: a count read from
    // a data file stops there.
    const int frameCount = std::min(p.frameCount, sprites.SlotCount());
    sprite.frameNames = SpriteFrameNames(p.baseName, p.extension, frameCount);
    // All frames are registered before the slot lookup below, so FindTexture sees every name.
    for (const std::string& name : sprite.frameNames)
        RegisterTexture(device, sprites, name);
    sprite.motion.position = p.position;
    sprite.halfWidth = p.halfWidth;
    sprite.halfHeight = p.halfHeight;
    sprite.color = p.color;
    sprite.colorRate = p.colorRate;
    sprite.sourceBlend = p.sourceBlend;
    sprite.destinationBlend = p.destinationBlend;
    sprite.alphaOp = p.alphaOp;
    sprite.colorOp = p.colorOp;
    sprite.frameCount = frameCount;
    sprite.frameDuration = p.frameDuration;
    sprite.repeatsLeft = p.repeats;
    sprite.motion.SetLinearMotion(p.direction, p.speed, p.friction);
    for (const std::string& name : sprite.frameNames)
        sprite.frameSlots.push_back(FindTexture(sprites, name));
    return sprite;
}

void SetSizeRates(SpriteEffect& sprite, float halfWidthRate, float halfHeightRate)
{
    sprite.halfWidthRate = halfWidthRate;
    sprite.halfHeightRate = halfHeightRate;
}

void UpdateSprite(SpriteEffect& sprite, float dt)
{
    if (!sprite.alive || !sprite.visible)
        return;
    // For example, half width 0.5 with rate -2 over dt 0.3 would give -0.1, so it is held at 0.01.
    sprite.halfWidth = std::max(kSmallestHalfSize, sprite.halfWidth + dt * sprite.halfWidthRate);
    sprite.halfHeight = std::max(kSmallestHalfSize, sprite.halfHeight + dt * sprite.halfHeightRate);
    sprite.motion.StepLinear(dt);
    for (size_t i = 0; i < 4; ++i)
        sprite.color[i] = std::clamp(sprite.color[i] + dt * sprite.colorRate[i], 0.0f, 255.0f);
    if (sprite.color[3] <= 0.0f)
        sprite.alive = false;
    sprite.frameTimer += dt;
    // The timer restarts at 0 rather than keeping the excess, so one call advances at most one
    // frame.
    if (sprite.frameTimer > sprite.frameDuration) {
        sprite.frameTimer = 0.0f;
        // For example, with 3 frames the sprite shows 0, 1, 2 and then wraps to 0, which ends one
        // pass.
        if (++sprite.currentFrame >= sprite.frameCount) {
            sprite.currentFrame = 0;
            // Counts at or above Countdown::Endless are never decreased. A count of 1 reaches 0
            // after the first pass and the sprite dies.
            if (sprite.repeatsLeft < Countdown::Endless)
                --sprite.repeatsLeft;
            if (sprite.repeatsLeft <= 0)
                sprite.alive = false;
        }
    }
}

// U is scaled by the half height and V by the half width. Texture u runs from +V to -V and texture
// v from +U to -U.
std::array<WorldVertex, 4> SpriteQuad(const SpriteEffect& sprite, const Vector3& u, const Vector3& v)
{
    const Vector3 p = sprite.motion.position;
    const Vector3 across = v * sprite.halfWidth;
    const Vector3 up = u * sprite.halfHeight;
    const PackedColor color = TruncatedColor(sprite.color[0], sprite.color[1], sprite.color[2], sprite.color[3]);
    auto vertex = [&](const Vector3& at, float tu, float tv) { return WorldVertex{at.x, at.y, at.z, color, tu, tv}; };
    return {vertex(p + across + up, 0, 0), vertex(p - across + up, 1, 0), vertex(p + across - up, 0, 1),
            vertex(p - across - up, 1, 1)};
}

void DrawSpriteFacing(const SpriteEffect& sprite, const MotionFrame& camera, Device& device,
                      const TextureCache& sprites, std::string& lastTextureName)
{
    if (!sprite.alive || !sprite.visible)
        return;
    // The facing frame starts from default axes at the sprite's position, so the sprite's own axes
    // play no part. Once its first axis points at the camera, its second and third axes span the
    // quad.
    MotionFrame facing;
    facing.position = sprite.motion.position;
    // A second turn settles what rounding left of the first.
    facing.TurnToward(facing.firstAxis, camera.position);
    facing.TurnToward(facing.firstAxis, camera.position);
    SetCommonStates(sprite, device);
    // Only facing sprites switch fog off and set their colour and alpha operations. The oriented
    // draw leaves those states as they were.
    device.SetState(RenderState::FogEnable, false);
    device.SetStage0(TextureStageState::ColorOp, sprite.colorOp);
    device.SetStage0(TextureStageState::AlphaOp, sprite.alphaOp);
    BindAndDraw(sprite, facing.secondAxis, facing.thirdAxis, device, sprites, lastTextureName);
}

void DrawSpriteOriented(const SpriteEffect& sprite, Device& device, const TextureCache& sprites,
                        std::string& lastTextureName)
{
    if (!sprite.alive || !sprite.visible)
        return;
    SetCommonStates(sprite, device);
    // Reference 8 with GreaterEqual means that, when alpha testing is enabled, texels with alpha
    // under 8 are dropped.
    device.SetRenderState(RenderState::AlphaRef, 8);
    device.SetState(RenderState::AlphaFunc, CompareFunc::GreaterEqual);
    // The sprite's own axes span the quad, so it lies as the sprite is oriented rather than
    // turning to the camera.
    BindAndDraw(sprite, sprite.motion.secondAxis, sprite.motion.thirdAxis, device, sprites, lastTextureName);
}

} // namespace kollo2
