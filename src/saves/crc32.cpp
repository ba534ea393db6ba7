/*
 * Computes a CRC-32 one byte at a time, most significant bit first, using a 256-entry table built
 * once on first use.
 */
#include "saves/crc32.h"

#include <array>

namespace kollo2 {

namespace {
std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        // The byte goes into the top bits because the register shifts left.
        uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        table[byte] = crc;
    }
    return table;
}
} // namespace

uint32_t Crc32Bzip2(std::string_view bytes)
{
    static const std::array<uint32_t, 256> table = MakeTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes)
        crc = (crc << 8) ^ table[((crc >> 24) ^ static_cast<uint8_t>(c)) & 0xFF];
    return crc ^ 0xFFFFFFFFu;
}

} // namespace kollo2
