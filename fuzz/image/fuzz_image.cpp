// libFuzzer target for the picture decoders behind DecodeImageBytes: BMP, TGA,
// JPEG and PNG, picked by the file's signature as the game picks them.
#include <cstdint>
#include <cstdlib>

#include "platform/image_decode.h"

using namespace kollo2;

namespace {
void Check(bool promise)
{
    if (!promise)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    Image image;
    bool alpha = false;
    if (!DecodeImageBytes(bytes, size, image, &alpha)) {
        Check(image.width == 0 && image.height == 0 && image.rgba.empty());
        return 0;
    }
    // What a decoded picture promises its users: a size within the limit and
    // exactly its pixels.
    Check(image.width >= 1 && image.height >= 1 && image.width <= MaxImageSide && image.height <= MaxImageSide);
    Check(image.rgba.size() == size_t(image.width) * size_t(image.height) * 4);
    return 0;
}
