#pragma once
// The game's view of the keyboard and mouse: the current state of keys, and
// press/release edges of the mouse buttons built from one reading a frame.
#include "platform/input_source.h"

namespace kollo2 {

struct ButtonEdges {
    bool leftDown = false;
    bool leftReleased = false;
    bool leftWasDown = false;
    bool rightDown = false;
    bool rightReleased = false;
    bool rightWasDown = false;
};

class GameInput {
public:
    explicit GameInput(InputSource& source) : source_(source) {}

    // Called at every device restore; a mouse that cannot be had is simply absent.
    void OpenMouse() { mouseOpen_ = source_.OpenMouse(); }
    // Zero movement and no button when there is no mouse or it cannot be read.
    void ReadMouse(MouseState& state);
    bool KeyDown(int virtualKey) const { return source_.KeyDown(virtualKey); }
    bool AnyKeyDown() const;

private:
    InputSource& source_;
    bool mouseOpen_ = false;
};

// Flags are only set here, never cleared.
void UpdateButtonEdges(ButtonEdges& edges, const MouseState& state);
// End of a frame: this frame's state becomes the previous one.
void ClearButtonEdges(ButtonEdges& edges);

} // namespace kollo2
