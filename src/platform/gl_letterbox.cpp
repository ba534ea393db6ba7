/*
 * Fits a frame into a window at the largest uniform scale and centres it. For example, 640 x 480
 * in 1920 x 1080 scales by 2.25 to 1440 x 1080, placed at (240, 0).
 */
#include "platform/gl_letterbox.h"

#include <algorithm>
#include <cmath>

namespace kollo2 {

PixelRect LetterboxRect(int frameWidth, int frameHeight, int windowWidth, int windowHeight)
{
    // Any non-positive size gives an empty rectangle.
    if (frameWidth <= 0 || frameHeight <= 0 || windowWidth <= 0 || windowHeight <= 0)
        return {0, 0, 0, 0};
    double scale = std::min(static_cast<double>(windowWidth) / frameWidth,
                            static_cast<double>(windowHeight) / frameHeight);
    int width = std::min(windowWidth, static_cast<int>(std::lround(frameWidth * scale)));
    int height = std::min(windowHeight, static_cast<int>(std::lround(frameHeight * scale)));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

} // namespace kollo2
