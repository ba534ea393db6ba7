#pragma once
// The small vocabularies shared by the menu widgets and their image lists.
#include <cstdint>

namespace kollo2 {

enum class WidgetState : int32_t {
    OnClick = 0, // entered on the update of a click
    OnMouse = 1, // pointer over the widget
    OnFree = 2,  // pointer elsewhere
};

// Only check boxes and radio buttons behave differently; the kind also decides
// where an image list's words before its first keyword go.
enum class WidgetKind : uint32_t {
    Button = 0,
    CheckBox = 1,
    TextFrame = 2,
    RadioButton = 3,
    SliderKnob = 4,
    Picture = 6,
};

enum class BlendMode : uint32_t {
    Opaque = 0,
    Translucent = 1, // source alpha over inverse source alpha
    Additive = 2,    // one plus one
};

} // namespace kollo2
