#pragma once
#include <SDL_scancode.h>
#include <SDL_stdinc.h>

namespace kollo2 {

// The virtual-key code of a physical key (by position, so the layout of the
// player's keyboard does not move the game's keys); 0 when the game has none.
int VirtualKeyOfScancode(SDL_Scancode scancode);

// True when the key is down in the given states (keys indexed by scancode, a
// mask of SDL mouse buttons): its own key, either of a left/right pair for the
// generic Shift, Control and Alt codes, and the mouse buttons for their codes.
bool KeyDownIn(int virtualKey, const Uint8* keys, Uint32 buttons);
// The same for the keyboard and mouse as they are now.
bool SdlKeyDown(int virtualKey);

} // namespace kollo2
