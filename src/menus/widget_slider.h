#pragma once
// A horizontal slider: a knob dragged along a rail between two limits, with a
// value from 0 at the left limit to 1 at the right.
#include "menus/widget.h"

namespace kollo2 {

class Slider : public Widget { // the knob, kind SliderKnob
public:
    float value = 0.0f; // 0..1
    // Virtual x positions the knob's centre can reach.
    float leftLimit = 0.0f, rightLimit = 0.0f;
    Widget rail; // kind Picture, drawn under the knob

    void SetRange(float left, float right, float initialValue);
    // Moves the knob's centre to the value's place between the limits.
    void SetValue(float newValue);

    // The knob's callback runs first on every update, so it always sees the
    // current value; the callback receives the slider itself as its widget.
    // Pressing on the knob drags it until the button is released anywhere.
    void Update(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool down, bool released);
    void Draw(const WidgetContext& context) const;

private:
    void UpdateKnobState(bool inside, bool down, bool released);
    void Drag(float mouseX);
};

} // namespace kollo2
