#pragma once
// The size the X server gives a window. SDL's own record can be wrong: a
// fullscreen request that no window manager carries out (bare X, some tiling
// managers) leaves the window as it was, while SDL records the desktop's size
// and sends no event when nothing changes.
#include <SDL.h>

namespace kollo2 {

// False when the window is not an X11 window (Wayland keeps SDL's record right).
bool X11WindowSize(SDL_Window* window, int& width, int& height);

} // namespace kollo2
