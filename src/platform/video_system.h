#pragma once
#include <string>

namespace kollo2 {

// Why the video system cannot show anything to a player, or empty when it can.
// SDL falls back to drivers that draw nowhere (offscreen, dummy) when there is
// no X11 or Wayland display; a window nobody sees counts as no display.
// The video subsystem must be initialised.
std::string InvisibleDisplayReason();

// Asks for the OpenGL 3.3 core context the game draws with, for the next window.
void RequestGameGlContext();

} // namespace kollo2
