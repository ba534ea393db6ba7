/*
 * Drives one menu widget. LoadImages fills the per-state image lists from a file, and Place puts
 * the widget at rest. Update moves it between OnFree, OnMouse and OnClick from the pointer and the
 * release; on a click it toggles check boxes, checks radio buttons, plays the click sound and
 * calls the callback. StepAnimation then cycles the current state's pictures.
 */
#include "menus/widget.h"

namespace kollo2 {

void Widget::LoadImages(const WidgetContext& context, const std::string& file, BlendMode blendMode,
                        WidgetKind widgetKind, TextureFilter mip, TextureFilter min, TextureFilter mag)
{
    images = LoadImageList(context.device, context.textures.interface, file, widgetKind);
    imageList = file;
    blend = blendMode;
    kind = widgetKind;
    mipFilter = mip;
    minFilter = min;
    magFilter = mag;
}

namespace {
ColorValue ColorFromArgb(uint32_t argb)
{
    // Each channel is one byte scaled to 0..1: 0x80FF0000 gives red 1, green 0, blue 0, alpha
    // 128/255, about 0.5.
    auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

const std::string& ImageAt(const std::vector<std::string>& list, uint32_t index)
{
    // An index past the end gives the empty string, which draws nothing.
    static const std::string none;
    return index < list.size() ? list[index] : none;
}
} // namespace

void Widget::Place(int32_t left, int32_t top, int32_t w, int32_t h, float z, uint32_t colour)
{
    x = left;
    y = top;
    width = w;
    height = h;
    depth = z;
    state = WidgetState::OnFree;
    currentImage = ImageAt(images.onFree, 0);
    framePeriod = 0.1f;
    // Starting at a full period, the first picture stays up for 0.1 s before the animation steps.
    frameCountdown = 0.1f;
    frameIndex = 0;
    baseColor = ColorFromArgb(colour);
    currentColor = baseColor;
}

bool Widget::Contains(float mouseX, float mouseY) const
{
    return x < mouseX && mouseX < x + width && y < mouseY && mouseY < y + height;
}

void Widget::EnterState(WidgetState newState)
{
    state = newState;
    frameIndex = 0;
    // A negative countdown makes the next StepAnimation advance at once.
    frameCountdown = -1.0f;
}

void Widget::StepAnimation(float elapsed)
{
    frameCountdown -= elapsed;
    if (frameCountdown >= 0.0f)
        return;
    frameCountdown = framePeriod;
    const std::vector<std::string>& list = images.For(state);
    ++frameIndex;
    // The index wraps: with three pictures it runs 1, 2, 0, 1. An empty list wraps to 0, and
    // ImageAt then gives the empty string.
    if (frameIndex >= list.size())
        frameIndex = 0;
    currentImage = ImageAt(list, frameIndex);
}

void Widget::Update(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool released)
{
    if (!active || !visible)
        return;
    changed = false;
    currentColor = baseColor;
    const bool inside = Contains(mouseX, mouseY);
    // On the release frame OnMouse is skipped, so the widget goes straight to OnClick.
    if (inside && state != WidgetState::OnMouse && !released)
        EnterState(WidgetState::OnMouse);
    if (inside && released) {
        EnterState(WidgetState::OnClick);
        if (kind == WidgetKind::CheckBox) {
            checked = !checked;
            changed = true;
            LoadImages(context, checked ? "check_full.int" : "check_free.int", BlendMode::Translucent,
                       WidgetKind::CheckBox);
        } else if (kind == WidgetKind::RadioButton && !checked) {
            checked = true;
            changed = true;
            LoadImages(context, "radio_full.int", BlendMode::Translucent, WidgetKind::RadioButton);
        }
        if (callback) {
            // The sound plays only for widgets that have a callback.
            if (context.options.soundOn == 1)
                context.sounds.PlaySound("click.wav", NormalEffectVolume(context.activeSoundVolume));
            callback(*this);
            return;
        }
    }
    // On leaving, the widget goes back to OnFree and its first picture, wherever it was.
    if (!inside && state != WidgetState::OnFree)
        EnterState(WidgetState::OnFree);
    StepAnimation(elapsed);
}

} // namespace kollo2
