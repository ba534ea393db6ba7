#pragma once

namespace kollo2 {

// The shortest time between two frames on a display: none when presenting
// waits for the vertical blank (the display sets the pace), otherwise one
// refresh of the display, taken as 60 a second when it does not say and never
// more than 120 a second, so a menu does not keep a core busy.
double PacedFrameInterval(bool vsync, int refreshRate);

} // namespace kollo2
