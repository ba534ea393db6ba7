/*
 * CreateScreenImage copies a picture's placement, colour and filters into a ScreenImage and
 * registers its texture by name in the image cache. DrawScreenImage later looks that texture up by
 * the same name. It draws the quad as a two-triangle strip in screen space, computing corners on
 * the virtual screen and scaling them to pixels. Drawing turns depth, lighting and fog off and
 * blending on. Afterwards it only restores blending off and depth on.
 */
#include "render/screen_image.h"

#include "render/screen_color.h"

namespace kollo2 {

void CreateScreenImage(Device& device, TextureCache& imageCache, ScreenImage& image, float x, float depth, float y,
                       float halfWidth, float halfHeight, const std::string& name, const ScreenImageLook& look)
{
    // Starting from a fresh value resets the axes to their defaults and keeps ready false until
    // the end.
    image = ScreenImage{};
    image.halfWidth = halfWidth;
    image.halfHeight = halfHeight;
    image.x = x;
    image.depth = depth;
    image.y = y;
    image.centre = {x, depth, y};
    image.red = look.red;
    image.green = look.green;
    image.blue = look.blue;
    image.alpha = look.alpha;
    image.name = name;
    RegisterImageTexture(device, imageCache, name, look.mipLevels, look.format);
    image.mipFilter = look.mipFilter;
    image.minFilter = look.minFilter;
    image.magFilter = look.magFilter;
    // Ready is set last. DrawScreenImage draws nothing for an image that has not been created.
    image.ready = true;
}

void DrawScreenImage(Device& device, const TextureCache& imageCache, const ScreenImage& image, ScreenScale scale)
{
    if (!image.ready)
        return;
    // With the default axes (first 1,0 and second 0,1), the corners below come to (x-w, y-h),
    // (x+w, y-h), (x-w, y+h) and (x+w, y+h). Top is therefore the smaller y.
    const float ax = image.firstAxis.x, ay = image.firstAxis.y;
    const float bx = image.secondAxis.x, by = image.secondAxis.y;
    const float w = image.halfWidth, h = image.halfHeight, x = image.x, y = image.y;
    PackedColor color = TruncatedColor(image.red, image.green, image.blue, image.alpha);
    auto corner = [&](float vx, float vy, float u, float v) {
        // Corners are scaled only after they are placed on the virtual screen. For example, a
        // 1600-pixel-wide back buffer gives scale 1.6, so virtual (500, 375) lands on pixel (800,
        // 600). The reciprocal w is fixed at 1.
        return ScreenVertex{vx * scale.x, vy * scale.y, image.depth, 1.0f, color, u, v};
    };
    // Strip order: top-left, top-right, bottom-left, bottom-right.
    const ScreenVertex quad[4] = {
        corner(x - w * (ax + bx), y - h * (ay + by), 0.0f, 0.0f),
        corner(x + w * (ax - bx), y + h * (ay - by), 1.0f, 0.0f),
        corner(x + w * (bx - ax), y + h * (by - ay), 0.0f, 1.0f),
        corner(x + w * (ax + bx), y + h * (ay + by), 1.0f, 1.0f),
    };
    // With depth off, the picture covers whatever was drawn before it. Source-alpha blending, with
    // texture alpha modulated by the image's alpha, sets its transparency.
    device.SetState(RenderState::ZEnable, false);
    device.SetState(RenderState::ZWriteEnable, false);
    device.SetState(RenderState::Lighting, false);
    device.SetState(RenderState::AlphaBlendEnable, true);
    device.SetState(RenderState::SrcBlend, Blend::SrcAlpha);
    device.SetState(RenderState::DestBlend, Blend::InvSrcAlpha);
    device.SetState(RenderState::FogEnable, false);
    device.SetStage0(TextureStageState::MipFilter, image.mipFilter);
    device.SetStage0(TextureStageState::MinFilter, image.minFilter);
    device.SetStage0(TextureStageState::MagFilter, image.magFilter);
    device.SetStage0(TextureStageState::ColorOp, TextureOp::Modulate);
    device.SetStage0(TextureStageState::AlphaOp, TextureOp::Modulate);
    device.SetStage0(TextureStageState::AlphaArg1, TextureArg::Texture);
    device.SetTexture(0, TextureFor(imageCache, image.name));
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad);
    // Only blending and depth are put back. Lighting and fog stay off for whatever is drawn next.
    device.SetState(RenderState::AlphaBlendEnable, false);
    device.SetState(RenderState::ZWriteEnable, true);
    device.SetState(RenderState::ZEnable, true);
}

} // namespace kollo2
