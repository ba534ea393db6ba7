/*
 * Picks a decoder for a byte buffer by its first bytes and runs it, and clears the image whenever
 * decoding fails, so a caller never sees a half-filled picture. JPEG, PNG and BMP are recognised
 * by their signatures; anything else goes to the TGA decoder. DecodeImage reads the file through
 * ReadDataFile, capped at BinaryDataLimit, and then hands the bytes to DecodeImageBytes.
 */
#include "platform/image_decode.h"

#include <vector>

#include "platform/data_file.h"
#include "platform/image_formats.h"

namespace kollo2 {

namespace {
using Decoder = bool (*)(std::span<const uint8_t>, Image&, bool&);

bool StartsWith(std::span<const uint8_t> file, std::initializer_list<uint8_t> signature)
{
    return file.size() >= signature.size() && std::equal(signature.begin(), signature.end(), file.begin());
}

// TGA has no signature: it is what the others are not.
Decoder DecoderFor(std::span<const uint8_t> file)
{
    if (StartsWith(file, {0xFF, 0xD8, 0xFF}))
        return DecodeJpeg;
    if (StartsWith(file, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}))
        return DecodePng;
    if (StartsWith(file, {'B', 'M'}))
        return DecodeBmp;
    return DecodeTga;
}
} // namespace

bool WithinImageLimit(int64_t width, int64_t height)
{
    return width >= 1 && height >= 1 && width <= MaxImageSide && height <= MaxImageSide;
}

bool DecodeImageBytes(const uint8_t* bytes, size_t size, Image& image, bool* fileHasAlpha)
{
    image = Image{};
    const std::span<const uint8_t> file(bytes, size);
    bool hasAlpha = false;
    // An empty buffer is refused before DecoderFor, so no decoder is ever handed zero bytes.
    if (file.empty() || !DecoderFor(file)(file, image, hasAlpha)) {
        image = Image{};
        return false;
    }
    // fileHasAlpha is written only on success; on failure the caller's flag keeps whatever it
    // held.
    if (fileHasAlpha)
        *fileHasAlpha = hasAlpha;
    return true;
}

bool DecodeImage(const std::string& path, Image& image, bool* fileHasAlpha)
{
    image = Image{};
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadDataFile(path, BinaryDataLimit, bytes, reason))
        return false;
    return DecodeImageBytes(bytes.data(), bytes.size(), image, fileHasAlpha);
}

} // namespace kollo2
