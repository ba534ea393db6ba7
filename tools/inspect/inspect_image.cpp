// Pictures (BMP, JPEG, PNG, TGA) as the game's image decoder sees them.
#include "inspector.h"
#include "platform/image_decode.h"

using namespace kollo2;

namespace {
bool AcceptsImage(const std::string& path, const std::vector<uint8_t>&)
{
    // The choice is made by extension alone, so a file whose contents do not match fails later, in
    // DecodeImage.
    return HasExtension(path, ".bmp") || HasExtension(path, ".jpg") || HasExtension(path, ".jpeg") ||
           HasExtension(path, ".png") || HasExtension(path, ".tga");
}

int InspectImage(const std::string& path, std::ostream& out, std::ostream& err)
{
    Image image;
    bool alpha = false;
    // Returns 1 when the decoder fails. Otherwise it prints the size and whether the decoder
    // reported an alpha channel.
    if (!DecodeImage(path, image, &alpha)) {
        err << path << ": cannot decode the picture\n";
        return 1;
    }
    out << "size " << image.width << " x " << image.height << "\n"
        << "alpha " << (alpha ? "yes" : "no") << "\n";
    return 0;
}

InspectorRegistration registration{{"image", 10, AcceptsImage, InspectImage}};
} // namespace
