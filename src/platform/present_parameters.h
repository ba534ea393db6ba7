#pragma once

namespace kollo2 {

// The back buffer asked of a device: its size, and windowed or fullscreen.
struct PresentParameters {
    int width = 800;
    int height = 600;
    bool windowed = true;
};

} // namespace kollo2
