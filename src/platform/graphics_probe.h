#pragma once
// Whether this machine can give the game what it draws with: a real display
// (not one of SDL's drivers that show nothing) and an OpenGL 3.3 core context.
#include <string>

namespace kollo2 {

// On false, reason says what is missing.
bool GraphicsStackAvailable(std::string& reason);

} // namespace kollo2
