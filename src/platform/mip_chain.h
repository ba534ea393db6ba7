#pragma once
// Mip levels made on the processor. Mesa's software rasteriser makes them by
// drawing, which costs a shader compilation per context and far more per
// texture than averaging the texels here.
#include "platform/device.h"

namespace kollo2 {

// The next smaller level: each side halved (rounded down, at least 1), each
// texel the rounded average of the 2 x 2 texels above it. Where a side is odd
// the last row or column of the level above is read twice.
Image HalveImage(const Image& image);

} // namespace kollo2
