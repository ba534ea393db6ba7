#pragma once
#include <SDL.h>

#include <array>

#include "platform/input_source.h"

namespace kollo2 {

// Keyboard by SDL scancodes, mouse in relative mode (the pointer is hidden and
// held by the game window, like an exclusive foreground mouse).
//
// Keys and buttons are read once a frame, so a quick tap or click, down and up
// again between two frames, would never be seen: every press from the event
// queue is latched and reads as down until a frame has seen it.
class SdlInput : public InputSource {
public:
    bool OpenMouse() override;
    bool ReadMouse(MouseState& state) override;
    bool KeyDown(int virtualKey) const override;
    void EndFrame() override;
    // Key and button presses are latched; wheel steps are handed out with the
    // next reading.
    void Notice(const SDL_Event& event);

private:
    bool opened_ = false;
    int32_t wheel_ = 0;
    std::array<Uint8, SDL_NUM_SCANCODES> pressedKeys_{};
    Uint32 pressedButtons_ = 0;
};

} // namespace kollo2
