// A widget is one screen-space quad in its current picture and colour.
#include <algorithm>
#include <cmath>

#include "menus/widget.h"

namespace kollo2 {

namespace {
PackedColor ClampedColor(const ColorValue& c)
{
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return MakeColor(channel(c.a), channel(c.r), channel(c.g), channel(c.b));
}

// Opaque sets nothing here: Widget::Draw turns blending off just before calling this, so an opaque
// widget draws without blending.
void SetBlending(Device& device, BlendMode blend)
{
    switch (blend) {
    case BlendMode::Additive:
        device.SetState(RenderState::AlphaBlendEnable, true);
        device.SetState(RenderState::SrcBlend, Blend::One);
        device.SetState(RenderState::DestBlend, Blend::One);
        break;
    case BlendMode::Translucent:
        device.SetState(RenderState::AlphaBlendEnable, true);
        device.SetState(RenderState::SrcBlend, Blend::SrcAlpha);
        device.SetState(RenderState::DestBlend, Blend::InvSrcAlpha);
        break;
    case BlendMode::Opaque:
        break;
    }
}
} // namespace

void Widget::Draw(const WidgetContext& context) const
{
    // A widget whose list names no picture for its state has nothing to show.
    if (!visible || currentImage.empty())
        return;
    const float s = context.scale;
    const PackedColor color = ClampedColor(currentColor);
    // Virtual position and size are multiplied by the context scale; for example, x 100 and width
    // 50 at scale 1.5 span back-buffer pixels 150 to 225.
    const float left = x * s, top = y * s, right = (x + width) * s, bottom = (y + height) * s;
    // Strip order: top-left, top-right, bottom-left, bottom-right.
    const ScreenVertex quad[4] = {
        {left, top, depth, 1.0f, color, 0.0f, 0.0f},
        {right, top, depth, 1.0f, color, 1.0f, 0.0f},
        {left, bottom, depth, 1.0f, color, 0.0f, 1.0f},
        {right, bottom, depth, 1.0f, color, 1.0f, 1.0f},
    };
    Device& device = context.device;
    // Depth testing and depth writes are switched off, so the quad lands over whatever was drawn
    // before it in call order; both are switched back on after the draw.
    device.SetState(RenderState::ZWriteEnable, false);
    device.SetState(RenderState::ZEnable, false);
    device.SetState(RenderState::AlphaBlendEnable, false);
    device.SetStage0(TextureStageState::AlphaArg1, TextureArg::Texture);
    SetBlending(device, blend);
    device.SetState(RenderState::FogEnable, false);
    device.SetState(RenderState::Lighting, false);
    device.SetStage0(TextureStageState::MipFilter, mipFilter);
    device.SetStage0(TextureStageState::MinFilter, minFilter);
    device.SetStage0(TextureStageState::MagFilter, magFilter);
    // Modulate multiplies the texture by the vertex colour for both colour and alpha, so
    // currentColor tints the picture and its alpha fades it.
    device.SetStage0(TextureStageState::ColorOp, TextureOp::Modulate);
    device.SetStage0(TextureStageState::AlphaOp, TextureOp::Modulate);
    device.SetTexture(0, TextureFor(context.textures.interface, currentImage));
    // Records the name just bound in the shared caches, so code reading lastTextureName sees this
    // widget's picture.
    context.textures.lastTextureName = currentImage;
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad);
    // After every widget, blending is left off and depth test and writes are back on, which is the
    // state the next drawer finds.
    device.SetState(RenderState::AlphaBlendEnable, false);
    device.SetState(RenderState::ZWriteEnable, true);
    device.SetState(RenderState::ZEnable, true);
}

} // namespace kollo2
