#pragma once
// A one-line text input: a frame widget with typed text drawn centred in it
// and a blinking "_" while it has the focus.
#include <string>

#include "menus/widget.h"

namespace kollo2 {

class TextBox : public Widget { // the frame, kind TextFrame
public:
    static constexpr size_t MaxLength = 199;
    static constexpr float KeyRepeat = 0.15f; // seconds between typed keys

    bool focused = false;
    bool clicked = false; // only on the update of its click
    std::string text;
    float keyCountdown = 0.0f;
    float blinkCountdown = 0.0f;
    float blinkPeriod = 1.0f;
    float sideMargin = 30.0f; // virtual units kept free on each side

    // A click focuses the box; while focused it types the keys that are down,
    // one every KeyRepeat seconds, until the text fills the frame less its
    // margins. Backspace removes the last character even then.
    void Update(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool released);
    void Draw(const WidgetContext& context) const;
    const char* Text() const { return text.c_str(); }
    // Appends the characters while the text is narrower than the frame less
    // its margins; false when it is already that wide.
    bool Type(const WidgetContext& context, const std::string& characters);

private:
    void TakeKeys(const WidgetContext& context);
};

} // namespace kollo2
