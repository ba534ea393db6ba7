/*
 * Builds the next smaller mip level by averaging blocks of 2 x 2 RGBA texels, each channel
 * separately.
 */
#include "platform/mip_chain.h"

#include <algorithm>

namespace kollo2 {

Image HalveImage(const Image& image)
{
    Image half;
    // A side of 1 stays 1, because 1 / 2 is 0 and is raised to 1.
    half.width = std::max(1, image.width / 2);
    half.height = std::max(1, image.height / 2);
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    auto texel = [&image](int x, int y) {
        return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    };
    for (int y = 0; y < half.height; ++y) {
        // The clamp takes effect only when a side is 1. Then half that side is also 1, and both
        // rows read are row 0.
        int y0 = std::min(2 * y, image.height - 1), y1 = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            int x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
            const uint8_t* a = texel(x0, y0);
            const uint8_t* b = texel(x1, y0);
            const uint8_t* c = texel(x0, y1);
            const uint8_t* d = texel(x1, y1);
            uint8_t* out = &half.rgba[(static_cast<size_t>(y) * half.width + x) * 4];
            for (int channel = 0; channel < 4; ++channel)
                out[channel] = static_cast<uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
        }
    }
    return half;
}

} // namespace kollo2
