#pragma once

namespace kollo2 {

// Where the back buffer lands in a window of another shape: as large as fits,
// centred, with black bars on the two free sides.

struct PixelRect {
    int x, y, width, height;
    bool operator==(const PixelRect&) const = default;
};

PixelRect LetterboxRect(int frameWidth, int frameHeight, int windowWidth, int windowHeight);

} // namespace kollo2
