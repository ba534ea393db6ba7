/*
 * The Slider itself is the knob, and it carries a separate rail widget. Each Update runs the
 * callback, tints the knob while hovered, updates the rail, steps the knob through free, hover and
 * drag, moves the knob's x while dragging, and then recomputes value from the knob's centre. The
 * knob's position is the source and value follows it; SetValue goes the other way.
 */
#include "menus/widget_slider.h"

namespace kollo2 {

namespace {
// The knob turns red while the pointer is over it.
constexpr ColorValue HoverColor{1.0f, 30.0f / 255.0f, 30.0f / 255.0f, 1.0f};
} // namespace

void Slider::SetRange(float left, float right, float initialValue)
{
    leftLimit = left;
    rightLimit = right;
    value = initialValue;
}

void Slider::SetValue(float newValue)
{
    value = newValue;
    // Puts the knob's left edge where its centre lands on the value's point, truncated to an
    // integer; for limits 100..300, value 0.25 and width 20, x = 100 + 50 - 10 = 140.
    x = static_cast<int32_t>(leftLimit + (rightLimit - leftLimit) * newValue - width / 2);
}

void Slider::Update(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool down, bool released)
{
    if (!visible)
        return;
    if (callback)
        callback(*this);
    const bool inside = Contains(mouseX, mouseY);
    currentColor = baseColor;
    if (inside && active)
        currentColor = HoverColor;
    // The rail gets released as false, so it never registers a click.
    rail.Update(context, mouseX, mouseY, elapsed, false);
    UpdateKnobState(inside, down, released);
    if (state == WidgetState::OnClick)
        Drag(mouseX);
    // Inverse of SetValue: x 140 and width 20 between limits 100 and 300 give (140 + 10 - 100) /
    // 200 = 0.25. The limits must differ, or this divides by zero.
    value = (x + width / 2 - leftLimit) / (rightLimit - leftLimit);
    StepAnimation(elapsed);
}

void Slider::UpdateKnobState(bool inside, bool down, bool released)
{
    // Pressing inside starts the drag. Releasing ends it wherever the pointer is, because that
    // test ignores inside. Leaving the knob while not dragging returns it to free.
    if (inside && state != WidgetState::OnClick && state != WidgetState::OnMouse && !down)
        EnterState(WidgetState::OnMouse);
    if (inside && state != WidgetState::OnClick && down)
        EnterState(WidgetState::OnClick); // dragging
    if (state == WidgetState::OnClick && released)
        EnterState(WidgetState::OnFree);
    if (!inside && state != WidgetState::OnFree && state != WidgetState::OnClick)
        EnterState(WidgetState::OnFree);
}

void Slider::Drag(float mouseX)
{
    // Between the limits, the knob's centre follows the pointer; beyond them, it pins to the
    // nearer limit. A pointer exactly on a limit matches no branch and leaves x unchanged.
    if (leftLimit < mouseX && mouseX < rightLimit)
        x = static_cast<int32_t>(mouseX - width / 2);
    else if (mouseX > rightLimit)
        x = static_cast<int32_t>(rightLimit - width / 2);
    else if (mouseX < leftLimit)
        x = static_cast<int32_t>(leftLimit - width / 2);
}

void Slider::Draw(const WidgetContext& context) const
{
    // The knob's visibility is the slider's: a hidden slider shows no rail either.
    if (!visible)
        return;
    rail.Draw(context);
    Widget::Draw(context);
}

} // namespace kollo2
