/*
 * Wraps an InputSource for the game. Mouse reads fall back to an empty state, and the button edges
 * are built from one MouseState a frame: UpdateButtonEdges records what it sees, and
 * ClearButtonEdges rolls it over at the end of the frame.
 */
#include "platform/game_input.h"

#include "platform/virtual_keys.h"

namespace kollo2 {

void GameInput::ReadMouse(MouseState& state)
{
    state = MouseState{};
    // A failed read may have written part of the state, so it is zeroed again.
    if (!mouseOpen_ || !source_.ReadMouse(state))
        state = MouseState{};
}

bool GameInput::AnyKeyDown() const
{
    // Stops at the first key code below Vk::Count that is down.
    for (int key = 0; key < Vk::Count; ++key)
        if (source_.KeyDown(key))
            return true;
    return false;
}

void UpdateButtonEdges(ButtonEdges& edges, const MouseState& state)
{
    // For example, if the left button was held last frame and is up now, leftReleased is set.
    // After ClearButtonEdges, leftDown becomes leftWasDown for the next frame.
    if (edges.leftWasDown && !state.ButtonDown(0))
        edges.leftReleased = true;
    if (state.ButtonDown(0))
        edges.leftDown = true;
    if (edges.rightWasDown && !state.ButtonDown(1))
        edges.rightReleased = true;
    if (state.ButtonDown(1))
        edges.rightDown = true;
}

void ClearButtonEdges(ButtonEdges& edges)
{
    edges.leftWasDown = edges.leftDown;
    edges.rightWasDown = edges.rightDown;
    edges.leftDown = edges.leftReleased = false;
    edges.rightDown = edges.rightReleased = false;
}

} // namespace kollo2
