#pragma once
// CRC-32/BZIP2: polynomial 0x04C11DB7, initial value and final XOR 0xFFFFFFFF,
// bits taken most significant first ("123456789" gives 0xFC891918).
#include <cstdint>
#include <string_view>

namespace kollo2 {

uint32_t Crc32Bzip2(std::string_view bytes);

} // namespace kollo2
