/*
 * Builds BMP and TGA files byte by byte from field structs, writing every multi-byte number
 * little-endian. BmpBytes lays out the 14-byte file header, the info header (12-byte core form or
 * at least 40 bytes), the masks, the palette and then the pixels. It fills in the pixel offset and
 * the total file size once every part's size is known. TgaBytes writes the 18-byte header, then
 * the id, the colour map and the pixels. RgbaPixels turns 0xRRGGBBAA values into bytes.
 */
#include "picture_bytes.h"

#include <algorithm>

namespace kollo2 {

namespace {
// Writes the low size bytes of value, lowest first; out must already hold at + size bytes. For
// example, 0x0102 with size 2 gives 02 01.
void PutLittleEndian(Bytes& out, size_t at, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out[at + size_t(i)] = uint8_t(value >> (8 * i));
}

void AppendLittleEndian(Bytes& out, uint32_t value, int size)
{
    // Grows first, so that the write lands in the new tail.
    out.resize(out.size() + size_t(size));
    PutLittleEndian(out, out.size() - size_t(size), value, size);
}
} // namespace

Bytes BmpBytes(const BmpFields& f)
{
    // The core form stores width and height in 2 bytes and palette entries in 3 bytes instead of
    // 4.
    const bool core = f.headerSize == 12;
    // Room for every field even when the size field is made to lie.
    Bytes header(core ? 12 : std::max<size_t>(f.headerSize, 40), 0);
    if (core) {
        PutLittleEndian(header, 4, uint32_t(f.width), 2);
        PutLittleEndian(header, 6, uint32_t(f.height), 2);
        PutLittleEndian(header, 8, 1, 2);
        PutLittleEndian(header, 10, f.bitsPerPixel, 2);
    } else {
        PutLittleEndian(header, 4, uint32_t(f.width), 4);
        PutLittleEndian(header, 8, uint32_t(f.height), 4);
        PutLittleEndian(header, 12, 1, 2);
        PutLittleEndian(header, 14, f.bitsPerPixel, 2);
        PutLittleEndian(header, 16, f.compression, 4);
        PutLittleEndian(header, 32, f.coloursUsed, 4);
    }
    PutLittleEndian(header, 0, f.headerSize, 4);
    Bytes masks;
    for (uint32_t mask : f.masks)
        AppendLittleEndian(masks, mask, 4);
    // In a header larger than 40 bytes, the masks go inside it at byte 40, and the separate block
    // is emptied so they are not written twice.
    if (f.headerSize > 40) {
        std::copy(masks.begin(), masks.end(), header.begin() + 40);
        masks.clear();
    }
    Bytes palette;
    for (uint32_t colour : f.palette) {
        palette.insert(palette.end(), {uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16)});
        if (!core)
            palette.push_back(0);
    }

    // With the defaults (40-byte header, no masks, no palette), this is 14 + 40 = 54.
    const size_t pixelStart = 14 + header.size() + masks.size() + palette.size();
    Bytes file;
    file.reserve(pixelStart + f.pixels.size());
    file.resize(14);
    file[0] = 'B';
    file[1] = 'M';
    PutLittleEndian(file, 10, f.pixelOffset.value_or(uint32_t(pixelStart)), 4);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), masks.begin(), masks.end());
    file.insert(file.end(), palette.begin(), palette.end());
    file.insert(file.end(), f.pixels.begin(), f.pixels.end());
    // Written last, so that the size counts the pixels too.
    PutLittleEndian(file, 2, uint32_t(file.size()), 4);
    return file;
}

Bytes TgaBytes(const TgaFields& f)
{
    Bytes file;
    file.reserve(18 + f.id.size() + f.map.size() + f.pixels.size());
    file.resize(18);
    file[0] = uint8_t(f.id.size());
    // The colour-map type is 1 only when mapLength is not 0.
    file[1] = f.mapLength ? 1 : 0;
    file[2] = f.imageType;
    PutLittleEndian(file, 3, f.mapFirst, 2);
    PutLittleEndian(file, 5, f.mapLength, 2);
    file[7] = f.mapEntryBits;
    PutLittleEndian(file, 12, f.width, 2);
    PutLittleEndian(file, 14, f.height, 2);
    file[16] = f.bitsPerPixel;
    file[17] = f.descriptor;
    file.insert(file.end(), f.id.begin(), f.id.end());
    file.insert(file.end(), f.map.begin(), f.map.end());
    file.insert(file.end(), f.pixels.begin(), f.pixels.end());
    return file;
}

Bytes RgbaPixels(std::initializer_list<uint32_t> pixels)
{
    Bytes rgba;
    for (uint32_t p : pixels)
        rgba.insert(rgba.end(), {uint8_t(p >> 24), uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    return rgba;
}

} // namespace kollo2
