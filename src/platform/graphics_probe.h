#pragma once
// Whether this machine can give the game what it draws with: a real display
// (not one of SDL's drivers that show nothing) and an OpenGL 3.3 core context.
#include <string>

namespace kollo2 {

// What the game needs to draw, as a player is told when it is missing.
inline constexpr const char* GraphicsRequirement =
    "Zentari Kollo 2 needs a display (X11 or Wayland)\nand OpenGL 3.3 or later.";

// On false, reason says what is missing.
bool GraphicsStackAvailable(std::string& reason);

} // namespace kollo2
