#pragma once
#include <cstdint>

namespace kollo2 {

// One mouse reading: movement since the previous reading and eight button
// bytes, a button being down when bit 7 of its byte is set. Button 0 is the
// left button, 1 the right.
struct MouseState {
    int32_t x = 0;
    int32_t y = 0;
    int32_t wheel = 0;
    uint8_t buttons[8] = {};

    bool ButtonDown(int index) const { return (buttons[index] & 0x80) != 0; }
};
static_assert(sizeof(MouseState) == 20);

// Where the keyboard and mouse readings come from: the real devices, or a
// script in tests.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Takes the mouse for the game alone; false when that is not possible.
    virtual bool OpenMouse() = 0;
    // False when there is no mouse to read (not opened, or owned elsewhere).
    virtual bool ReadMouse(MouseState& state) = 0;
    virtual bool KeyDown(int virtualKey) const = 0;
    // A frame has read the keys and buttons: presses it was shown that were
    // already released are forgotten.
    virtual void EndFrame() {}
};

} // namespace kollo2
