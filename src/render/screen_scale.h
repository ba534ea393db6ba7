#pragma once

namespace kollo2 {

// Maps the virtual 1000 x 750 screen of menus and overlay to back-buffer pixels.
struct ScreenScale {
    float x = 1.0f;
    float y = 1.0f;
};

// Both axes follow the back-buffer width, so the virtual screen keeps its shape.
inline ScreenScale ScaleForWidth(int backBufferWidth)
{
    float s = static_cast<float>(backBufferWidth) / 1000.0f;
    return {s, s};
}

} // namespace kollo2
