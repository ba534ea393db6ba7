#include "platform/sdl_input.h"

#include "platform/keyboard.h"

namespace kollo2 {

bool SdlInput::OpenMouse()
{
    opened_ = SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
    if (opened_)
        SDL_GetRelativeMouseState(nullptr, nullptr); // forget movement from before
    return opened_;
}

bool SdlInput::ReadMouse(MouseState& state)
{
    // Another program has the mouse while the window is not in front.
    if (!opened_ || SDL_GetKeyboardFocus() == nullptr)
        return false;
    int dx = 0, dy = 0;
    Uint32 buttons = SDL_GetRelativeMouseState(&dx, &dy) | pressedButtons_;
    state.x = dx;
    state.y = dy;
    state.wheel = wheel_ * 120; // one notch is 120 units, as the game's mouse reports it
    wheel_ = 0;
    const Uint32 masks[3] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK};
    for (int i = 0; i < 3; ++i)
        state.buttons[i] = (buttons & masks[i]) ? 0x80 : 0;
    return true;
}

bool SdlInput::KeyDown(int virtualKey) const
{
    return SdlKeyDown(virtualKey) || KeyDownIn(virtualKey, pressedKeys_.data(), pressedButtons_);
}

void SdlInput::EndFrame()
{
    pressedKeys_.fill(0);
    pressedButtons_ = 0;
}

void SdlInput::Notice(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        // A held key's repeats add nothing: it reads as down anyway.
        if (event.key.repeat == 0 && event.key.keysym.scancode < SDL_NUM_SCANCODES)
            pressedKeys_[event.key.keysym.scancode] = 1;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button >= SDL_BUTTON_LEFT && event.button.button <= SDL_BUTTON_X2)
            pressedButtons_ |= SDL_BUTTON(event.button.button);
        break;
    case SDL_MOUSEWHEEL: wheel_ += event.wheel.y; break;
    default: break;
    }
}

} // namespace kollo2
