/*
 * A frame widget that takes the focus when the button is released over it. While focused, it reads
 * the typed characters each time its key countdown runs out and appends them until the text is as
 * wide as the frame less its margins; Backspace removes the last character. Draw shows the frame
 * and then the text centred in it, with a "_" during the first half of each blink period. Taking
 * the focus away from other boxes is left to the owning list.
 */
#include "menus/widget_text_box.h"

#include "menus/widget_typing.h"
#include "platform/virtual_keys.h"

namespace kollo2 {

namespace {
constexpr float TextGlyphSize = 20.0f;
constexpr float TextTop = 14.0f;
// Half the width of the blinking mark: without it the centred text moves this
// far left, so the characters stay put while the mark blinks.
constexpr float MarkShift = 6.2f;
} // namespace

void TextBox::Update(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool released)
{
    if (!visible)
        return;
    clicked = false;
    // The countdown runs from blinkPeriod down to zero and restarts. With the default of 1.0, the
    // mark shows while the countdown is above 0.5, which is the first half of each second.
    blinkCountdown -= elapsed;
    if (blinkCountdown <= 0.0f)
        blinkCountdown = blinkPeriod;
    // The frame keeps its first picture: a click only marks its state.
    if (Contains(mouseX, mouseY) && released) {
        clicked = true;
        EnterState(WidgetState::OnClick);
        focused = true;
    }
    // The countdown only runs while positive. TakeKeys resets it to KeyRepeat after each
    // keystroke, so a held key repeats every 0.15 s.
    if (keyCountdown > 0.0f)
        keyCountdown -= elapsed;
    if (focused && keyCountdown <= 0.0f)
        TakeKeys(context);
}

bool TextBox::Type(const WidgetContext& context, const std::string& characters)
{
    // The width is measured before the new characters are added, so one call can leave the text
    // wider than the limit.
    if (TextWidth(context.font, text, TextGlyphSize) >= width - 2.0f * sideMargin)
        return false;
    for (char c : characters)
        if (text.size() < MaxLength)
            text += c;
    return true;
}

void TextBox::TakeKeys(const WidgetContext& context)
{
    const std::string typed = TypedCharacters(context.input);
    // The countdown is reset only when something was typed, so with no key down the box looks
    // again on the next update.
    if (!typed.empty() && Type(context, typed))
        keyCountdown = KeyRepeat;
    if (context.input.KeyDown(Vk::Back) && !text.empty()) {
        text.pop_back();
        keyCountdown = KeyRepeat;
    }
}

void TextBox::Draw(const WidgetContext& context) const
{
    if (!visible)
        return;
    const bool markShown = focused && blinkCountdown > blinkPeriod / 2.0f;
    const std::string shown = markShown ? text + "_" : text;
    Widget::Draw(context);
    float centre = x + width / 2.0f;
    if (focused && !markShown)
        centre -= MarkShift;
    const float s = context.scale;
    const TextStyle yellow{.glyphWidth = TextGlyphSize * s,
                           .glyphHeight = TextGlyphSize * s,
                           .blue = 0.0f,
                           .alignment = AlignCentre,
                           .shadowOffset = 1.0f};
    // The text's top sits TextTop virtual units below the frame's top, and both values are scaled
    // into pixels.
    DrawStringAligned(context.font, shown, centre * s, (y + TextTop) * s, yellow, context.device);
}

} // namespace kollo2
