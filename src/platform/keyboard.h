#pragma once
#include <SDL_scancode.h>

namespace kollo2 {

// The virtual-key code of a physical key (by position, so the layout of the
// player's keyboard does not move the game's keys); 0 when the game has none.
int VirtualKeyOfScancode(SDL_Scancode scancode);

// True when the key is down now: its own key, either of a left/right pair for
// the generic Shift, Control and Alt codes, and the mouse buttons for their codes.
bool SdlKeyDown(int virtualKey);

} // namespace kollo2
