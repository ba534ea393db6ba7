#pragma once
#include <SDL.h>

#include "platform/input_source.h"

namespace kollo2 {

// Keyboard by SDL scancodes, mouse in relative mode (the pointer is hidden and
// held by the game window, like an exclusive foreground mouse).
class SdlInput : public InputSource {
public:
    bool OpenMouse() override;
    bool ReadMouse(MouseState& state) override;
    bool KeyDown(int virtualKey) const override;
    // Wheel steps arrive as events; they are handed out with the next reading.
    void AddWheel(int32_t steps) { wheel_ += steps; }

private:
    bool opened_ = false;
    int32_t wheel_ = 0;
};

} // namespace kollo2
