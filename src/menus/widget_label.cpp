/*
 * Holds one line of text, its virtual anchor, glyph size, colour and alignment, and keeps a
 * pointer to its font rather than a copy of it. Draw scales the anchor and the glyph size by the
 * context scale, sets up the device around the text, and hands the string to the font's aligned
 * drawing with a one-pixel shadow. Nothing in a label changes between frames, so no update step
 * exists.
 */
#include "menus/widget_label.h"

namespace kollo2 {

TextLabel::TextLabel(std::string labelText, float anchorX, float top, float z, float glyphW, float glyphH, float r,
                     float g, float b, float a, int align, const BitmapFont& labelFont)
    : text(std::move(labelText)), x(anchorX), y(top), depth(z), glyphWidth(glyphW), glyphHeight(glyphH), red(r),
      green(g), blue(b), alpha(a), alignment(align), font(&labelFont)
{
}

void TextLabel::Draw(const WidgetContext& context) const
{
    if (!visible)
        return;
    Device& device = context.device;
    const float s = context.scale;
    device.SetState(RenderState::ZWriteEnable, false);
    device.SetState(RenderState::ZEnable, false);
    device.SetState(RenderState::FogEnable, false);
    device.SetState(RenderState::Lighting, false);
    // Linear filtering smooths glyphs that the scale stretches or shrinks away from their texture
    // size.
    device.SetStage0(TextureStageState::MinFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::MagFilter, TextureFilter::Linear);
    const TextStyle style{.glyphWidth = glyphWidth * s,
                          .glyphHeight = glyphHeight * s,
                          .red = red,
                          .green = green,
                          .blue = blue,
                          .alpha = alpha,
                          .alignment = alignment,
                          .shadowOffset = 1.0f};
    DrawStringAligned(*font, text, x * s, y * s, style, device);
    // Ends in the same device state that Widget::Draw leaves: blending off, depth test and writes
    // on.
    device.SetState(RenderState::AlphaBlendEnable, false);
    device.SetState(RenderState::ZWriteEnable, true);
    device.SetState(RenderState::ZEnable, true);
}

} // namespace kollo2
